/*
 * Turns real time into game frames: Turn measures the time since the last turn and runs one frame
 * with it, and KeepPace then sleeps until the next is due.
 */
#include "app/window_loop.h"

#include <thread>

namespace {

// After a hitch the game slows down for a moment rather than leaps.
constexpr float kLongestFrame = 0.1F;

}  // namespace

bool WindowLoop::Turn() {
    platform::Window::Events events = window_.TakeEvents();
    const Time::time_point now = Time::now();
    // Measured on minimised turns too, so the time spent away is not added to the first frame
    // after the return.
    const float seconds = std::chrono::duration<float>(now - std::exchange(lastTurn_, now)).count();

    game_.SetInBackground(window_.IsMinimised());
    if (game_.IsInBackground()) {
        game_.Idle();
        return !events.closed;
    }
    World& world = game_.GetWorld();
    world.Resize(window_.PixelSize());
    for (InputEvent& event : events.input) world.GetInput().Queue(std::move(event));
    game_.RunFrame(std::min(seconds, kLongestFrame));
    platform::Window::AcceptText(world.GetInput().Focused() != nullptr);
    window_.Present(world.Draw(), game_.GetDesktop().fonts);
    return !events.closed && !game_.GetDesktop().machine.WantsToQuit();
}

void WindowLoop::KeepPace() {
    const auto frame = Time::duration(1s) / game_.GetDesktop().machine.FrameRate();
    // A late turn restarts the schedule from now, so missed frames are not made up in a burst.
    nextTurn_ = std::max(nextTurn_ + frame, Time::now());
    std::this_thread::sleep_until(nextTurn_);
}
