#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

struct TournamentPlayer {
    static constexpr int kPlayerId = -1;

    int score = 0;
    std::string name;
    const Sprite* avatar = nullptr;
    bool player = false;
    int id = kPlayerId;
};

using Standings = std::vector<TournamentPlayer>;

// The player's place, counted from 1.
int PlaceOfPlayer(const Standings& standings);

// The scores of the simulated entrants, this week's and last week's. They grow on a timer, and a week lasts 7 days.
class WeeklyBoard {
public:
    static constexpr std::chrono::days kWeek{7};

    // One entrant for each of these avatars, then the extra ones, who borrow the player's.
    std::vector<const Sprite*> female, male, player;
    DateTime startTime;

    // Call it every frame once the time is known.
    void UpdateLeaderboard(DateTime now);

    // With the player, highest score first. Empty until the first update.
    Standings GetListOfAllPlayers(bool previous) const;

private:
    static constexpr int extraPlayers = 100;

    size_t Entrants() const { return female.size() + male.size() + extraPlayers; }
    std::vector<int> ReadBoard(const char* key, int (*seed)()) const;
    void InitLeaderboard(DateTime now);
    void Grow();
    void CheckTournamentFinish(DateTime now);
    void SaveLeaderboard(bool savePrevious) const;

    std::vector<int> leaderboard, previousLeaderboard;
    bool initLeaderboard = false;
};
