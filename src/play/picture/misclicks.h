#pragma once

#include "engine/engine.h"

namespace HO {

// Four misclicks in a row are a strike. The first two strikes of a round lock the picture for a while, and the third
// forfeits the match.
class Misclicks {
public:
    void Start(const Node& overlay);
    void Update();

    void Add();
    void Forgive() { mistakes = 0; }
    bool IsLocked() const { return wrongWindow->IsShown(); }

private:
    void UpdateLock();

    Handle<Node> wrong, wrongWindow;
    Handle<Text> wrongTimerLabel, wrongsRemaining;
    int warningsRemaining = 2;
    int mistakes = 0;
    float wrongTimer = 0;  // seconds left of the lock
    float clearWrong = 0;  // seconds until the misclicks so far are forgotten
};

}  // namespace HO
