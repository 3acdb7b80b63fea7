/*
 * Shows the final board of the week before: a podium, the player's own result and the list of
 * rows. Show opens the window first and starts a routine that waits until the standings exist,
 * then fills everything from one copy of them, so podium, text and rows agree.
 */
#include "core/audio/audio_manager.h"
#include "core/build_settings.h"
#include "core/cloud/cloud_variables.h"
#include "core/localized_string.h"
#include "play/match/matchmaking.h"
#include "play/tournament/tournament.h"

void PrevTournament::Start() {
    window->Hide();
    OnPress(*close, [this] { window->Hide(); });
    OnPress(*cheat, [] {
        const std::string& cheatName = Use<BuildSettings>().cheatName;
        // A build without a cheatName ignores the tap, even if the player's name is empty too.
        if (!cheatName.empty() && CloudVariables::Name.Get() == cheatName) CloudVariables::Earn(100);
    });
}

Routine PrevTournament::PopulateList() {
    while (Matchmaking::GetListOfAllPlayers(true).empty()) co_await FixedStep{};
    const Standings standings = Matchmaking::GetListOfAllPlayers(true);
    const int playerPlace = PlaceOfPlayer(standings);
    for (int slot = 1; const PodiumSlot& shown : podium) {
        // The last slot takes the player's place and the others count up from 1: a player at place
        // 57 gives 1, 2, 3 and 57.
        const int place = &shown == &podium.back() ? playerPlace : slot++;
        const TournamentPlayer& entry = standings[size_t(place) - 1];
        shown.avatar->sprite = *entry.avatar;
        shown.score->SetNumber(entry.score);
        shown.coins->SetNumber(Tournament::GetReward(place));
    }
    info->text = playerPlace > TournamentFrame::kPlacesShown ? Localize("youdidntwin")
                                                             : fmt::format("{} {}", Localize("yourplace"), playerPlace);
    TournamentFrame::Populate(*frame, *content, standings, TournamentFrame::kPlacesShown);
}

void PrevTournament::Show(bool justFinished) {
    window->Show();
    header->text = Localize(justFinished ? "weeklytournamentcomplete" : "previoustournamentwinners");
    // Built at each showing: the week may have ended, or the profile changed, since the map opened.
    StartRoutine(PopulateList());
}
