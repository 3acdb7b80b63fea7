#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/localized_string.h"
#include "core/progress.h"
#include "play/match/game_bot.h"
#include "play/match/match_screen.h"
#include "play/tournament/network_clock.h"

// Runs every level as a match: three rounds on one picture against three simulated opponents, of whom the one with
// the lowest score leaves after each. It lasts the whole run, and also keeps the clock and the weekly board.
//
// - The timeline counts down, at 1.3 times real time, through each intro and through the result. It stands still
//   just below -1 while a round is played.
// - A round is open from its picture's load until someone completes it or the match is abandoned. Finds count only
//   then, so a round ends once.
// - The player is the first participant for as long as there is a round.
class Matchmaking : public Component {
public:
    static inline Handle<Matchmaking> instance;
    static void Build();

    // The clock and the board.
    static DateTime currentTime() { return instance->clock_.Now(); }
    static bool TimeRecieved() { return instance->clock_.IsKnown(); }
    static DateTime startTime() { return instance->board_.startTime; }
    static Standings GetListOfAllPlayers(bool previous) { return instance->board_.GetListOfAllPlayers(previous); }
    static const Sprite& PlayerAvatar() { return *instance->board_.player[size_t(ChosenAvatar())]; }

    std::vector<std::shared_ptr<GameBot>> gamePlayers;  // those still in, in the order drawn
    std::vector<RoundInfo> roundInfo;
    int roundId = -1;        // -1 once the match is over
    int MatchmakeLevel = 0;  // after a victory, the level that follows
    std::string MatchmakeCountry;
    int MatchmakeLevelId = 0;
    int MatchmakeVolume = 0;

    // The round being introduced or played; null when no match is running.
    static const RoundInfo* RunningRound();
    bool IsRoundOpen() const { return roundOpen_; }

    // Starts the match of a level index; -1 means MatchmakeLevel. The curtain should be closed.
    void Matchmake(int id);

    // Leaves the match for the map; `fail` starts the lock-out.
    void FailSilent(bool fail);

    // Whether the player's next find completes the round.
    bool PlayerIsWinner() const;
    void PlayerMove(int score);
    void AIMove(GameBot& bot, int score);

    // Larger means slower opponents.
    static float BotTimeScale();

    // Ends a second after the last slot has come to rest.
    Routine WaitForEndMove();

    void Awake() override;
    void Update() override;

private:
    static constexpr float kIntroLength = 8, kResultLength = 31, kTimelineEnd = -1;
    static constexpr float kSlotTravel = 800;

    // matchmaking.cpp
    void DrawParticipants(const Standings& standings);
    void Halt();
    void ReturnToMap();
    void DestroySlots();
    void CountFind(GameBot& bot);
    void Win(const GameBot& winner);
    void NextRound(bool playerFail);
    void EndInDefeat();
    void EndInVictory();
    void SortPlayers();

    // match_timeline.cpp
    void AdvanceTimeline(float step);
    void UpdateResultPanels();
    void LoadRound();
    void LeaveResult();
    void UpdateSlotRow(float step);
    void WireResultButtons();

    NetworkClock clock_;
    WeeklyBoard board_;
    MatchScreen screen_;
    float roundStartTime = kTimelineEnd;  // the timeline
    float modeDescDelay = 0;
    bool roundOpen_ = false;
    bool abandoned_ = false;
    bool continuePlay = false;  // the next match follows the result, without the map
    bool playerIsWinner = false;
    bool playerIsLoose = false;
};
