/*
 * Runs the calendar from four kinds of saved preference: the time the wait began, the next day,
 * and a "ready" and a "collected" mark for each day. Show marks the next chest as ready once the
 * wait is over and opens the window. Collect pays for a ready chest, then moves the calendar on
 * and restarts the wait. The marks decide both how a chest looks and whether a tap pays.
 */
#include "front/rewards/daily_bonus.h"

#include "core/audio/audio_manager.h"
#include "core/cloud/cloud_variables.h"
#include "front/map/levels_map.h"
#include "front/rewards/loot.h"
#include "play/match/matchmaking.h"

namespace {

constexpr const char* kStart = "start";
constexpr const char* kDay = "day";
constexpr float kShowDelay = 0.5F;

std::string Ready(int day) {
    return "ready" + std::to_string(day);
}

std::string Collected(int day) {
    return "collected" + std::to_string(day);
}

bool IsSet(const std::string& key) {
    return Prefs().GetInt(key) == 1;
}

// The day whose chest is next.
int NextDay() {
    const auto stored = ParseInteger(Prefs().GetString(kDay));
    // Missing, unreadable or out-of-range text counts as day 1, and the result is written back, so
    // later reads agree.
    const int day = stored && *stored >= 1 && *stored <= DailyBonus::kDays ? int(*stored) : 1;
    Prefs().Set(kDay, std::to_string(day));
    return day;
}

void AdvanceCalendar() {
    Prefs().SetTime(kStart, Matchmaking::currentTime());
    const int day = NextDay();
    // Wraps after the last day: 7 % 20 + 1 = 8, but 20 % 20 + 1 = 1.
    Prefs().Set(kDay, std::to_string(day % DailyBonus::kDays + 1));
    // Clears the marks only when day 20 was just collected; on other days the first condition
    // fails at once.
    for (int past = 1; day == DailyBonus::kDays && past <= day; ++past) {
        Prefs().Delete(Ready(past));
        Prefs().Delete(Collected(past));
    }
}

}  // namespace

void DailyBonus::Start() {
    SetShown(false);
    OnPress(*close, [this] { Close(); });
    Init();
}

void DailyBonus::Init() {
    for (int id = 0; const Handle<Node>& chest : gifts)
        chest->Get<Button>().onClick.Add([this, id = id++] { Collect(id); });
}

void DailyBonus::Show() {
    if (IsShown() || !Matchmaking::TimeRecieved()) return;
    const DateTime now = Matchmaking::currentTime();
    const auto start = Prefs().GetTime(kStart);
    // The wait begins at the first sight, and again when the clock has gone back.
    if (!start || now < *start) Prefs().SetTime(kStart, now);
    // start still holds the value read before the line above stored a new one. At the first sight
    // it is empty and the wait has only begun. After a clock set back it lies in the future, and
    // the clamp below makes the wait zero.
    if (!start) return;
    const Ticks waited = std::max(now - *start, Ticks());
    if (!std::exchange(logged, true)) Log("Next daily bonus in {}", (timeForEachGift - waited) / 1min);
    if (waited < timeForEachGift) return;

    const int day = NextDay();
    Prefs().Set(Ready(day), 1);
    // Only a damaged "day" can point at a collected chest, and that would leave nothing to tap.
    Prefs().Delete(Collected(day));
    for (int id = 0; id < kDays; ++id) UpdateChest(id);
    Open();
}

void DailyBonus::Close() {
    Dismiss();
    // After a collection the next day is not ready yet, so the counter is redrawn. With a chest
    // still waiting, its mark is set and the flag stays as it was.
    LevelsMap::updateCoins |= !IsSet(Ready(NextDay()));
}

void DailyBonus::UpdateChest(int id) const {
    const int day = id + 1;
    const Node& content = gifts[size_t(id)]->Child("content");
    // Collected is tested first, because a chest keeps its ready mark after it is emptied, until
    // the calendar starts over.
    const std::string state = IsSet(Collected(day)) ? "empty" : IsSet(Ready(day)) ? "open" : "closed";
    for (const char* look : {"open", "openfull", "closed", "empty"}) content.Child(look).SetShown(look == state);
    // Must follow the loop, which may just have hidden the shut chest that the last card keeps.
    if (day == kDays) content.Child("closed").Show();
    content.Get<Text>("day").text = fmt::format("{} {}", Localize("day"), day);
}

void DailyBonus::Update() {
    for (const Handle<Node>& chest : gifts) chest->Child("content/open").Scaled(1 + 0.1F * Wave(3));
}

void DailyBonus::Collect(int id) {
    const int day = id + 1;
    // Also stops a second tap during the delay below. On day 20 the collected mark is already
    // cleared by then, but so is the ready mark.
    if (IsSet(Collected(day)) || !IsSet(Ready(day))) return;
    // Everything is stored in this frame, so nothing can come between the mark and the coins. Only the show waits.
    const Node& chest = *gifts[size_t(id)];
    Prefs().Set(Collected(day), 1);
    CloudVariables::Earn(std::stoi(chest.name));
    AdvanceCalendar();

    chest.Child("content/open").Hide();
    chest.Child("content/openfull").Show();
    StartRoutine(waitThenCallback(kShowDelay, [this] {
        LootContainer::FlyCoins();
        Dismiss();
    }));
}

bool DailyBonus::CollectedAll() {
    for (int day = 1; day <= kDays; ++day) {
        if (IsSet(Collected(day))) return false;
    }
    return true;
}
