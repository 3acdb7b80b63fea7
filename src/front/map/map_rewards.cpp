#include "front/map/map_rewards.h"

#include "core/cloud/cloud_variables.h"
#include "front/rewards/daily_bonus.h"
#include "front/rewards/loot.h"
#include "front/windows/message_box.h"
#include "play/match/matchmaking.h"
#include "play/tournament/tournament.h"
#include "services/analytics/sdks.h"

namespace {

constexpr int kCoinsPerLevel = 10;

// True in the frame in which the timer runs out.
bool RunsOut(float& timer) {
    if (timer <= 0) return false;
    timer -= FrameTime();
    return timer <= 0;
}

// Whether the flag was set; it no longer is.
bool Take(const char* flag) {
    const bool set = Prefs().GetInt(flag) == 1;
    if (set) Prefs().Set(flag, 0);
    return set;
}

}  // namespace

void MapRewards::Update(Tournament& tournament, const DailyBonus& dailyBonus) {
    if (RunsOut(checkNewLevel)) PayLevels();
    if (!RunsOut(checkTournament)) return;
    checkTournament = kInterval;
    // The week's result would replace the level-up message, cover the calendar or be lost behind a match that is
    // starting, and it cannot be paid before the boards exist.
    if (MessageBox::wnd->newLevel->IsShown() || dailyBonus.IsShown() || Matchmaking::RunningRound() ||
        !Matchmaking::TimeRecieved())
        return;
    if (Take("TournamentFinished")) {
        PayWeek(tournament);
    } else if (Take("ShowLeaderboard")) {
        tournament.Show();
    }
}

void MapRewards::PayLevels() {
    const int levels = Prefs().GetInt("NewLvl");
    if (levels < 1) return;
    checkTournament = 1;
    const int coins = SaturatingAdd(0, 1LL * kCoinsPerLevel * levels);
    CloudVariables::Lvl.Add(levels);
    SendEvent("level_up", {{"new_level_index", CloudVariables::Lvl.Get()}});
    CloudVariables::Earn(coins);
    Prefs().Set("NewLvl", 0);

    MessageBox& box = *MessageBox::wnd;
    box.newLevel->Show();
    box.coins->SetNumber(coins);
    box.Show("yourreward", false, [&box] {
        box.newLevel->Hide();
        LootContainer::FlyCoins();
    });
}

void MapRewards::PayWeek(Tournament& tournament) {
    tournament.prevTournament->Show(true);
    Tournament::reinit = true;
    const int place = PlaceOfPlayer(Matchmaking::GetListOfAllPlayers(true));
    const int coins = Tournament::GetReward(place);
    CloudVariables::Earn(coins);

    MessageBox& box = *MessageBox::wnd;
    box.tournament->Show();
    box.tournamentBonus->SetShown(coins > 0);
    box.tournamentCoins->SetNumber(coins);
    box.Show(coins > 0 ? fmt::format("{} {}", Localize("yourplace"), place) : "youdidntwin", false, [&box, coins] {
        box.tournament->Hide();
        if (coins > 0) LootContainer::FlyCoins();
    });
}
