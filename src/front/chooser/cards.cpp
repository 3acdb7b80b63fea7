/*
 * Binds the two kinds of chooser card to their child nodes and paints a level card from a saved
 * record. Awake finds the parts by path, so the names have to match those that menu_layout.cpp
 * gives them. Menu copies a card, sets its ids and then fills it in; SetStats reads `vol` and
 * `lvl` for the title, so they must be set before it is called.
 */
#include "front/chooser/cards.h"

#include "core/localized_string.h"
#include "play/classic/free_play.h"

void VolumeSlot::Awake() {
    const Node& card = GetNode();
    button = card.Get<Button>();
    back = card.Child("back");
    preview = back->Get<Image>("preview");
    solved = back->Get<Text>("solved/text");
    comingsoon = card.Child("comingsoon");
}

void LevelSlot::Awake() {
    const Node& card = GetNode();
    button = card.Get<Button>();
    slot = card.Get<Image>();
    preview = card.Get<Image>("preview");
    title = card.Get<Text>("title");
    time = card.Get<Text>("time");
    found = card.Get<Text>("found");
    mistakes = card.Get<Text>("mistakes");
    unknown = card.Child("unknown");
    completeprev = card.Child("completeprev");
    dailypuzzle = card.Child("dailypuzzle");
    for (size_t i = 0; i < stars.size(); ++i) {
        stars[i] = card.Child(fmt::format("star{}", i));
        modes[i] = card.Child(fmt::format("mode{}", i));
    }
}

void LevelSlot::SetPreview(const Sprite& sprite) const {
    preview->sprite = sprite;
    // Undoes the clear tint that NewLevel leaves on the picture.
    preview->color = kWhite;
}

void LevelSlot::SetStats(const StringIntPair* stats, bool dp) const {
    dailypuzzle->SetShown(dp);
    slot->color = dp ? Color{1, 0.9F, 0.6F} : kWhite;
    unknown->Hide();
    completeprev->Hide();
    title->text = Localize(fmt::format("scene_ho{}_name", lvl));
    if (dp) title->text = Localize(fmt::format("volume_{}", FreePlay::FindVolume(vol)->prefix)) + ", " + title->text;

    const StringIntPair record = stats ? *stats : StringIntPair();
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[size_t(i)]->SetShown(i < record.stars);
        // A mode beyond the last icon wraps around: mode 4 gives 4 % 3 = 1 and shows `mode1`.
        modes[size_t(i)]->SetShown(i == record.mode % std::ssize(modes));
    }
    // -1 stands for no value, and the dash from the template then stays.
    if (record.found != -1) found->SetNumber(record.found);
    if (record.mistakes != -1) mistakes->SetNumber(record.mistakes);
    if (record.time != -1) time->text = fmt::format("{:02}:{:02}", record.time / 60 % 60, record.time % 60);
}

void LevelSlot::AnimateQuestion() {
    // A repeated call starts over; two routines at once would fight over the same scales.
    StopRoutines();
    StartRoutine(TurnQuestion());
}

Routine LevelSlot::TurnQuestion() {
    completeprev->Show();
    for (float clock = 0; clock < 1; clock += 0.5F * kFixedStep) {
        // The sine is doubled and capped at 1, so the swap takes the first sixth of the run,
        // holds, and turns back in the last sixth.
        const float turned = std::min(2 * std::sin(kPi * clock), 1.F);
        unknown->Scaled(1 - turned);
        completeprev->Scaled(turned);
        co_await FixedStep{};
    }
    completeprev->Hide();
}

void LevelSlot::NewLevel() const {
    preview->color = kClear;
    title->text.clear();
    mistakes->SetShown(false);
    time->SetShown(false);
    for (const Handle<Node>& star : stars) star->Hide();
}
