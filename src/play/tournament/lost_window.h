#pragma once

#include <string>

#include "engine/engine.h"

// The gate before every level: it starts the level at once, or counts the lock-out down and offers to skip it.
class LostWindow : public Component {
public:
    static LostWindow& Build();

    // "00:" and the whole minutes left, or the seconds in the last minute; "" when no lock-out is in force.
    static std::string GetRemainingTime();

    void Show(Action startLevel);
    void Start() override;
    void Update() override;

private:
    void Pay();

    Handle<Node> arrow;
    Handle<Text> timer;
    Handle<Button> payButton, closeButton;
    Action okEvent;
};
