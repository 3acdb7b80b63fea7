#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "platform/screen/font_set.h"

namespace platform {

// The game's resizable window.
class Window {
public:
    struct Options {
        std::optional<engine::Vec2> size;  // without one it takes most of the desktop
        bool fullscreen = false;
        bool passesLetters = false;
    };

    struct Events {
        std::vector<engine::InputEvent> input;
        bool closed = false;
    };

    // Throws when there is no display.
    Window(const Options& options, const fs::path& assets);
    ~Window();

    engine::Vec2 PixelSize() const;
    bool IsMinimised() const;

    // While the window is minimised it sleeps until something happens, or for a second.
    Events TakeEvents();

    // Turns the desktop's input method on, for as long as a text field has the focus.
    static void AcceptText(bool accept);

    void Present(const engine::DrawList& list, FontSet& fonts);

    // For a player who started the game from an icon and sees no terminal.
    static void ShowError(const std::string& message);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Paints a draw list into a PNG file, without a display.
void SaveScreenshot(const engine::DrawList& list, const fs::path& assets, FontSet& fonts, const fs::path& file);

}  // namespace platform
