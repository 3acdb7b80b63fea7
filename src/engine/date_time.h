#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// A reading of a clock's face. Comparisons and differences ignore the kind.
struct DateTime {
    enum class Kind { kUnmarked, kUtc, kLocal };

    static constexpr Ticks kUnixEpoch{621'355'968'000'000'000};

    Ticks ticks{};  // since the start of year 1
    Kind kind = Kind::kUnmarked;

    static DateTime FromUnix(Ticks sinceEpoch, Kind kind) { return {kUnixEpoch + sinceEpoch, kind}; }
    Ticks SinceUnixEpoch() const { return ticks - kUnixEpoch; }

    // In the C library's strftime notation.
    std::string Format(const char* pattern) const;

    // The stored form: the ticks in the low 62 bits and the kind in the top two; a local time is stored as UTC.
    int64_t ToStamp() const;
    static std::optional<DateTime> FromStamp(int64_t stamp);

    // The same instant on the UTC scale.
    DateTime Universal() const;

    friend DateTime operator+(DateTime time, Ticks span) { return {time.ticks + span, time.kind}; }
    friend DateTime operator-(DateTime time, Ticks span) { return {time.ticks - span, time.kind}; }
    friend Ticks operator-(DateTime a, DateTime b) { return a.ticks - b.ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
};

// The device's wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual Ticks UtcOffset() const = 0;

    DateTime LocalNow() const { return {UtcNow().ticks + UtcOffset(), DateTime::Kind::kLocal}; }
};

}  // namespace engine
