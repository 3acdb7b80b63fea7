/*
 * Starts a program with its standard output on a pipe, where the preloaded probe writes one time
 * stamp per frame. The parent reads these stamps back as its own steady clock's time points, so
 * they can be set against the start time.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <stdexcept>

namespace bench {

ProgramRun::ProgramRun(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    started_ = Time::now();
    process_ = fork();
    if (process_ == 0) {
        // The copy made by dup2 does not inherit O_CLOEXEC, so the new program keeps the pipe as
        // its standard output while both original ends close at exec.
        dup2(ends[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        setenv("LD_PRELOAD", FRAME_PROBE, 1);
        execv(arguments[0], arguments.data());
        _exit(1);
    }
    // With the parent's own write end closed, a read reports the end once the program is gone,
    // instead of blocking for good.
    close(ends[1]);
    frames_ = ends[0];
}

ProgramRun::~ProgramRun() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    close(frames_);
}

Time::time_point ProgramRun::NextFrame() const {
    Time::time_point shown;
    if (read(frames_, &shown, sizeof shown) != sizeof shown) throw std::runtime_error("a measured program ended early");
    return shown;
}

int ProgramRun::CountFrames() const {
    int count = 0;
    for (pollfd waiting{frames_, POLLIN, 0}; poll(&waiting, 1, 0) > 0; ++count) NextFrame();
    return count;
}

double ProgramRun::ProcessorMilliseconds() const {
    clockid_t clock = 0;
    timespec used{};
    clock_getcpuclockid(process_, &clock);
    clock_gettime(clock, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

}  // namespace bench
