#pragma once

#include <sys/types.h>

#include "measure.h"

namespace bench {

// A program running with the frame probe in it. It is ended with this object.
class ProgramRun {
public:
    explicit ProgramRun(std::vector<std::string> command);
    ProgramRun(const ProgramRun&) = delete;
    ~ProgramRun();

    Time::time_point Started() const { return started_; }

    // Waits for the next frame and returns when it was shown.
    Time::time_point NextFrame() const;

    // Takes the frames shown since the last call, without waiting.
    int CountFrames() const;

    double PeakMemory() const { return Memory(std::to_string(process_), "VmHWM:"); }
    double ProcessorMilliseconds() const;

private:
    Time::time_point started_;
    pid_t process_ = 0;
    int frames_ = -1;
};

}  // namespace bench
