/*
 * Keeps the live leaderboard up to date. PopulateList builds the rows once the standings exist;
 * after that UpdateRankings only hands each row its new place and score, and the rows redraw and
 * move themselves. Refreshing starts with the first Show and then repeats every two seconds, even
 * after the window is closed.
 */
#include "play/tournament/tournament.h"

#include "core/audio/audio_manager.h"
#include "core/localized_string.h"
#include "play/match/matchmaking.h"

namespace {

constexpr float kRefreshInterval = 2;

std::string TimeLeft(Ticks span) {
    // The division drops the fraction: 50 h 30 min gives 2 days, 02 hours and 30 minutes. Three
    // hours overdue is still day 0 and is shown as zero; the text for a finished week needs a full
    // day overdue.
    const auto days = span / 24h;
    if (days < 0) return Localize("tournamentheadercomplete");
    span = std::max(span, Ticks());
    return (days >= 1 ? fmt::format("{}{} ", days, Localize("dayshort")) : "") +
           fmt::format("{:02}{} {:02}{}", span % 24h / 1h, Localize("hourshort"), span % 1h / 1min,
                       Localize("minshort"));
}

}  // namespace

int Tournament::GetReward(int place) {
    // The limit equals TournamentFrame::kPlacesShown, by which the previous board tells whether
    // the player won anything.
    if (place < 1 || place > 100) return 0;
    return place == 1 ? 500 : place == 2 ? 300 : place == 3 ? 200 : place <= 10 ? 100 : 50;
}

void Tournament::Start() {
    window->Hide();
    OnPress(*close, [this] { window->Hide(); });
    OnPress(*previous, [this] { prevTournament->Show(false); });
    // The routine started below builds the rows anyway, so a request left in this static flag
    // would only build them twice.
    reinit = false;
    StartRoutine(PopulateList());
}

Routine Tournament::PopulateList() {
    while (Matchmaking::GetListOfAllPlayers(true).empty()) co_await FixedStep{};
    const Standings lastWeek = Matchmaking::GetListOfAllPlayers(true);
    for (size_t i = 0; i < previousAvatars.size(); ++i) previousAvatars[i]->sprite = *lastWeek[i].avatar;

    const Standings standings = Matchmaking::GetListOfAllPlayers(false);
    // Every entrant gets a row, even beyond the places shown, so that one who climbs into view
    // later already has it.
    TournamentFrame::Populate(*frame, *content, standings, standings.size());
    playerSlot = TournamentFrame::RowsOf(*content)[size_t(PlaceOfPlayer(standings)) - 1]->GetNode();
}

void Tournament::Show() {
    window->Show();
    updateRankings = 1;
    UpdateRankings();
    // Set after UpdateRankings, which may have asked for 3 seconds: on opening, a short hold on
    // the player's row is enough.
    moveToPlayer = 0.1F;
}

void Tournament::Update() {
    FollowPlayer();
    if (updateRankings > 0) {
        updateRankings -= FrameTime();
        if (updateRankings <= 0) {
            UpdateRankings();
            updateRankings = kRefreshInterval;
        }
    }
    if (std::exchange(reinit, false)) StartRoutine(PopulateList());
    remainingTime->text = TimeLeft(Matchmaking::startTime() + WeeklyBoard::kWeek - Matchmaking::currentTime());
}

void Tournament::FollowPlayer() {
    if (CurrentInput().PointerWentDown() && CurrentInput().PointerHeld()) moveToPlayer = 0;
    if (moveToPlayer <= 0 || !playerSlot) return;
    // At place 1 the row's y is -36, so the content goes to 36 - 36 = 0; at place 10 it is -684,
    // which gives 648.
    content->At(0, -playerSlot->position.y - TournamentFrame::kPitch / 2.F);
    moveToPlayer -= FrameTime();
}

void Tournament::UpdateRankings() {
    const Standings standings = Matchmaking::GetListOfAllPlayers(false);
    for (TournamentFrame* row : TournamentFrame::RowsOf(*content)) {
        // Rows stay in the order they were created in, so they are matched by id and not by index.
        const auto entry = std::ranges::find(standings, row->id, &TournamentPlayer::id);
        if (entry == standings.end()) continue;
        row->currentPlace = 1 + int(entry - standings.begin());
        row->currentScore = entry->score;
        if (!entry->player) continue;
        row->ShowPlayer();
        if (std::exchange(playerPreScore, entry->score) != entry->score) moveToPlayer = 3;
    }
}
