#pragma once

#include <array>

#include "play/tournament/tournament_frame.h"

// Last week's winners, and the player's place among them.
class PrevTournament : public Component {
public:
    static PrevTournament& Build();

    void Show(bool justFinished);
    bool IsOpen() const { return window->IsShown(); }
    void Start() override;

private:
    struct PodiumSlot {
        Handle<Image> avatar;
        Handle<Text> coins, score;
    };

    Routine PopulateList();

    Handle<Node> window, content, frame;
    Handle<Button> close, cheat;
    std::array<PodiumSlot, 4> podium;  // places 1 to 3, then the player
    Handle<Text> header, info;
};

// This week's leaderboard. Its node stays shown, so that it follows the board while its window is closed.
class Tournament : public Component {
public:
    // Asks for the rows to be built again on the next frame.
    static inline bool reinit = false;

    static Tournament& Build();

    // The coins for a final place.
    static int GetReward(int place);

    Handle<PrevTournament> prevTournament;

    void Show();
    // Whether this week's or last week's board is open.
    bool IsOpen() const { return window->IsShown() || prevTournament->IsOpen(); }
    void Start() override;
    void Update() override;

private:
    Routine PopulateList();
    void UpdateRankings();
    void FollowPlayer();

    Handle<Node> window, content, frame, playerSlot;
    Handle<Button> close, previous;
    Handle<Text> remainingTime;
    std::array<Handle<Image>, 3> previousAvatars;
    float updateRankings = 0;  // seconds to the next refresh; none is due at 0
    float moveToPlayer = 0;    // seconds for which the list stays on the player's row
    int playerPreScore = -1;
};
