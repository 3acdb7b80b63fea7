#pragma once

#include <vector>

#include "play/tournament/weekly_board.h"

class Matchmaking;

// One participant of a match: the player, or a simulated opponent.
class GameBot {
public:
    GameBot(TournamentPlayer entry, Node& slot);

    TournamentPlayer info;
    int score = 0;           // of the whole match
    std::vector<int> round;  // finds in each round
    int place = 0;           // by finds in the running round; 0 is first
    bool winner = false;     // the one opponent that never waits for the player
    bool loose = false;      // eliminated

    // Its slot on the match screen.
    Handle<Node> matchSlot;
    Vec2 startPos, targetPos;
    float delay = 0;       // timeline seconds until it joins the row
    bool destroy = false;  // it is leaving the screen

    float timePlaying = 0;  // seconds of live play in the running round

    void NewRound() { round.push_back(0); }
    int ObjectsFound() const;
    int CurrentScore() const { return score; }
    bool IsMoving() const;
    void EnableRoundResult() const;

    void Update(Matchmaking& instance, const GameBot& player);
    void NextMove(Matchmaking& instance, const GameBot& player);

private:
    Image& Frame() const;
    void ShowResult(bool shown) const;
    void UpdateSlot();
    void UpdatePace(Matchmaking& instance, const GameBot& player);

    int currentScore = 0;  // what the slot shows, counting up to `score`
    float timeToNextMove = 0;
};
