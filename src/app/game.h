#pragma once

#include <string>

#include "platform/desktop.h"

// The whole game on the desktop's services. Whoever owns it feeds it time and input, and draws it.
class Game {
public:
    struct Options {
        platform::fs::path data, assets;
        Vec2 screen;
        uint32_t seed = 0;
        std::string scene = "game";
        bool development = false;
        bool headless = false;
        std::string machine{};  // what tells this computer from others; empty: its own id
    };

    // Boots as far as the first scene. Throws, with a message for the player, when it cannot.
    Game(const Options& options, Clock& clock);
    Game(const Game&) = delete;
    ~Game();

    // One frame, one transaction.
    void RunFrame(float seconds);

    // In the background no frames run; call Idle now and then instead.
    void SetInBackground(bool away);
    bool IsInBackground() const { return away_; }
    void Idle();

    World& GetWorld() { return world_; }
    platform::Desktop& GetDesktop() { return desktop_; }

private:
    platform::DataFolder folder_;
    platform::Desktop desktop_;
    World world_;
    bool away_ = false;
};
