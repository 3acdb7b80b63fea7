/*
 * Turns clock spans, sample lists and the kernel's process status into the plain numbers that the
 * benchmark reports.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

using Time = std::chrono::steady_clock;

inline double Milliseconds(Time::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

inline double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The rank is rounded down, with no interpolation: the median of 9 samples is at index 4, and
    // the 99th percentile of 600 at 593.
    return samples.at(size_t(share * double(samples.size() - 1)));
}

// A line such as "VmHWM:" of a process's status, in MiB.
inline double Memory(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace bench
