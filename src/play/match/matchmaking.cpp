// The rules of a match: who takes part, what a find is worth, who leaves and what the outcome changes.
#include "play/match/matchmaking.h"

#include "core/audio/audio_manager.h"
#include "core/audio/music_manager.h"
#include "core/cloud/cloud_variables.h"
#include "play/curtain/cloud_fader.h"
#include "play/tournament/lock_out.h"
#include "services/analytics/sdks.h"

namespace {

constexpr int kOpponents = 3;
constexpr int kNeighbourhood = 7;  // opponents come from this many places around the player's
constexpr int kFewestObjects = 6, kMostObjects = 12;
constexpr int kFinishingFactor = 10;

void SendLevelEvent(const char* name, int level) {
    SendEvent(name, {{"level_index", level}});
}

}  // namespace

void Matchmaking::Awake() {
    if (!KeepFirst(instance)) return;
    NetworkTime& source = Use<NetworkTime>();
    source.received.Add(*this, [this](bool isSucceed, uint64_t time) { clock_.OnTimeReceive(isSucceed, time); });
    // Subscribed first, so that an answer that arrives at once is not missed.
    source.Request();
    WireResultButtons();
    screen_.HideAll();
}

const RoundInfo* Matchmaking::RunningRound() {
    if (!instance || instance->gamePlayers.empty() || instance->roundId < 0) return nullptr;
    // roundId stays within roundInfo because NextRound resets it to -1 after the last round. The
    // pointer is good until Matchmake fills roundInfo anew.
    return &instance->roundInfo[size_t(instance->roundId)];
}

void Matchmaking::Matchmake(int id) {
    // The old match is cleared before the checks, so a failed start leaves no participants and
    // RunningRound answers null.
    Halt();
    DestroySlots();
    const int index = id == -1 ? MatchmakeLevel : id;
    const auto level = Level::At(index);
    const Standings standings = GetListOfAllPlayers(false);
    if (!level || standings.empty()) {
        LogWarning("No match can be set up for level index {}", index);
        ReturnToMap();
        return;
    }
    MusicManager::Play("game");
    MatchmakeLevel = index;
    playerIsLoose = continuePlay = playerIsWinner = abandoned_ = false;
    roundStartTime = kIntroLength;
    modeDescDelay = 0;
    SendLevelEvent("level_start", index);
    LocalizedString::volume() = level->prefix;
    screen_.BeginIntro(*level, index);

    const bool replay = CloudVariables::Level.Get() > index;
    // A new level asks for 6 objects at index 0, 9 at index 3 and 12 from index 6 on; one already
    // won asks for 12.
    const int count = replay ? kMostObjects : std::min(index + kFewestObjects, kMostObjects);
    roundId = 0;
    // Has to precede DrawParticipants, which calls NewRound once for each entry.
    roundInfo = {{kNames, count}, {kSilhouettes, count}, {kShuffledNames, count}};
    DrawParticipants(standings);
}

void Matchmaking::DrawParticipants(const Standings& standings) {
    const auto join = [this](const TournamentPlayer& entry, Vec2 offset) -> GameBot& {
        GameBot& bot = *gamePlayers.emplace_back(std::make_shared<GameBot>(entry, screen_.NewSlot()));
        bot.matchSlot->position += offset;
        for (size_t i = 0; i < roundInfo.size(); ++i) bot.NewRound();
        return bot;
    };
    const int own = PlaceOfPlayer(standings) - 1;
    // Joins first: PlayerMove, PlayerIsWinner and EndInVictory take the front participant to be
    // the player.
    join(standings[size_t(own)], {0, 500});

    // The end is exclusive: index 10 gives entries 3 to 16, seven above and six below, cut short
    // at either end of the list. After the player is removed, at least three must be left for the
    // draws.
    Standings neighbours(standings.begin() + std::max(own - kNeighbourhood, 0),
                         standings.begin() + std::min(own + kNeighbourhood, int(standings.size())));
    std::erase_if(neighbours, [](const TournamentPlayer& entry) { return entry.player; });
    for (int drawn = 1; drawn <= kOpponents; ++drawn) {
        const auto entry = neighbours.begin() + Dice().Int(0, int(neighbours.size()));
        GameBot& bot = join(*entry, {drawn < kOpponents ? 1000.F : 1500.F, 0});
        bot.targetPos = bot.matchSlot->position;
        // UpdateSlotRow leaves a slot waiting off to the side until its delay has passed, so the
        // opponents enter one by one after 1, 2 and 3 timeline seconds.
        bot.delay = float(drawn);
        // Only this one may pull ahead of the player from the start; NextMove holds the others
        // back.
        bot.winner = drawn == 1;
        neighbours.erase(entry);
    }
}

// Stops whatever the match was doing, so that nothing of it fires later.
void Matchmaking::Halt() {
    roundOpen_ = false;
    // Parks the timeline at its end, so Update stops advancing it. Stopping the routines also
    // drops a check mark whose callback would start the next round.
    roundStartTime = std::min(roundStartTime, kTimelineEnd);
    StopRoutines();
    screen_.HideAll();
}

void Matchmaking::DestroySlots() {
    for (const auto& bot : std::exchange(gamePlayers, {})) bot->matchSlot->Destroy();
}

void Matchmaking::ReturnToMap() {
    World::Current().LoadScene("game");
    Prefs().Increase("PlayLevelsCount");
}

void Matchmaking::FailSilent(bool fail) {
    if (std::exchange(abandoned_, true)) return;
    SendLevelEvent("level_quit", MatchmakeLevel);
    if (fail) LockOut::StartNow();
    Halt();
    CloudFader::FadeInOut(
        true,
        [this] {
            // Finds stop counting at once, but slots and scene wait for the curtain's callback.
            DestroySlots();
            ReturnToMap();
        },
        true);
}

bool Matchmaking::PlayerIsWinner() const {
    // An open round guarantees a participant and a running round. With 12 to find this is true at
    // 11.
    return roundOpen_ && gamePlayers.front()->ObjectsFound() + 1 >= RunningRound()->count;
}

void Matchmaking::PlayerMove(int score) {
    if (!roundOpen_) return;
    GameBot& player = *gamePlayers.front();
    player.score += score;
    CloudVariables::Exp.Add(score);
    CloudVariables::Save();
    NoteEarnedLevels();
    CountFind(player);
}

void Matchmaking::AIMove(GameBot& bot, int score) {
    if (!roundOpen_) return;
    // Tested before the find is counted: with 12 to find and 11 found, a score of 2 becomes 20.
    bot.score += bot.ObjectsFound() + 1 >= RunningRound()->count ? score * kFinishingFactor : score;
    CountFind(bot);
}

void Matchmaking::CountFind(GameBot& bot) {
    // Sorted first, so that the places stay those of the round that ends here.
    ++bot.round[size_t(roundId)];
    SortPlayers();
    if (bot.round[size_t(roundId)] >= RunningRound()->count) Win(bot);
}

void Matchmaking::Win(const GameBot& winner) {
    // Closed first, so that a find by someone else in the same frame is ignored.
    roundOpen_ = false;
    CloudFader::FadeInOut(true, nullptr, false);
    if (winner.info.player) {
        StartRoutine(screen_.AnimateCheckmark([this] { NextRound(false); }));
    } else {
        NextRound(false);
    }
}

void Matchmaking::NextRound(bool playerFail) {
    // The lowest score leaves. Of equal ones it is the opponent drawn last, and never the player.
    GameBot* loser = gamePlayers.front().get();
    for (const auto& bot : gamePlayers) {
        // With scores 5, 7, 5, 5 in the order drawn, the search starts at the player and <= moves
        // it to the fourth.
        if (bot->score <= loser->score) loser = bot.get();
        bot->EnableRoundResult();
        bot->timePlaying = 0;
        bot->targetPos.y -= kSlotTravel;
    }
    loser->loose = !playerFail;
    const bool playerIsOut = loser->loose && loser->info.player;

    modeDescDelay = 2;
    // The increment happens in either case: after the third round it gives 3, which is not below
    // 3, and the result follows.
    if (++roundId < std::ssize(roundInfo) && !playerIsOut) {
        roundStartTime = kIntroLength;
        return;
    }
    roundStartTime = kResultLength;
    roundId = -1;
    if (playerIsOut) {
        EndInDefeat();
    } else {
        EndInVictory();
    }
}

void Matchmaking::EndInDefeat() {
    SendLevelEvent("level_fail", MatchmakeLevel);
    LockOut::StartNow();
    playerIsLoose = true;
}

void Matchmaking::EndInVictory() {
    SendLevelEvent("level_complete", MatchmakeLevel);
    AudioManager::Sfx("win");
    LockOut::Lift();
    Prefs().Set("ShowLeaderboard", 1);
    playerIsWinner = true;
    CloudVariables::Trophies.Add(gamePlayers.front()->score);
    // With Level at 5, winning index 5 raises it to 6, while replaying index 2 leaves it. Compared
    // before MatchmakeLevel moves on.
    if (MatchmakeLevel == CloudVariables::Level.Get()) CloudVariables::Level.Add(1);
    ++MatchmakeLevel;
    CloudVariables::Save();
}

void Matchmaking::SortPlayers() {
    // Most finds first, and the player ahead of opponents with as many.
    auto sorted = gamePlayers;
    // The double loop is an exchange sort. Finds of 3 for the player and 3, 5, 1 for the opponents
    // give the order 5, player, 3, 1. Only the copy is reordered, since gamePlayers must keep the
    // player in front.
    for (auto& a : sorted) {
        for (auto& b : sorted) {
            const int lead = a->ObjectsFound() - b->ObjectsFound();
            if (lead > 0 || (lead == 0 && a->info.player)) std::swap(a, b);
        }
    }
    for (int place = 0; const auto& bot : sorted) bot->place = place++;
}
