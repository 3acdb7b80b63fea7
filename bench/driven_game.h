#pragma once

#include "measure.h"
#include "platform/screen/window.h"
#include "playtest/driver.h"
#include "playtest/scratch_folder.h"

namespace bench {

// The game in its real window, steered by the playtest driver, for the screens that take playing to reach.
class DrivenGame {
public:
    struct FrameTimes {
        double whole;    // the median, in milliseconds
        double ownWork;  // the update and the draw list, at the 99th percentile
    };

    explicit DrivenGame(int levelsWon);

    playtest::Driver& Driver() { return *driver_; }
    void Present();
    FrameTimes MeasureFrames();

    // Plays from the map and back to it, showing a frame now and then.
    void WinLevel(int index);

private:
    void PlayUntil(const std::function<bool()>& done);

    playtest::ScratchFolder folder_;
    playtest::VirtualClock clock_;
    platform::Window window_;
    std::optional<playtest::Driver> driver_;
};

}  // namespace bench
