#pragma once

#include <array>

#include "core/ui/modal_window.h"

// The older level-complete window: a score that counts up, and one more star for each completion.
class Win : public ModalWindow {
public:
    static inline Handle<Win> wnd;
    static void Build();

    // Records the result of the player's current level; `t` is its score.
    void Show(int t, int time, int found, int mistakes);

    void Start() override;
    void Update() override;

private:
    void Leave(Action next);
    static void GoOn();

    Handle<Text> score;
    std::array<Handle<Image>, 3> stars;
    Handle<Node> starsContainer;
    Handle<Image> activeStar;  // the one that fills once the score has counted up
    Handle<Button> continueGame, menu;
    float currentScore = 0;  // keeps its fraction, or a small total would never move
    int totalScore = 0;
};
