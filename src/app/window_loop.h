#pragma once

#include <chrono>

#include "app/game.h"
#include "platform/screen/window.h"

// Runs a game in a window, in real time.
class WindowLoop {
public:
    WindowLoop(platform::Window& window, Game& game) : window_(window), game_(game) {}

    // Takes input and, unless the window is minimised, runs and shows one frame. False once the player has quit.
    bool Turn();

    // Sleeps out what is left of the frame, where the display has not done so.
    void KeepPace();

private:
    using Time = std::chrono::steady_clock;

    platform::Window& window_;
    Game& game_;
    Time::time_point lastTurn_ = Time::now(), nextTurn_ = lastTurn_;
};
