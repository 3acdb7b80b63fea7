/*
 * Converts clock readings to text, to UTC and to a 64-bit stamp and back, applying the device's
 * UTC offset to local times only.
 */
#include "engine/date_time.h"

#include <array>
#include <ctime>

#include "engine/world.h"

namespace engine {
namespace {

constexpr int kKindShift = 62;
constexpr Ticks kEndOfYear9999{3'155'378'975'999'999'999};

}  // namespace

std::string DateTime::Format(const char* pattern) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(SinceUnixEpoch()).count();
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::array<char, 64> text{};
    // A result that does not fit the 64 characters gives an empty string, since strftime then
    // returns 0.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

int64_t DateTime::ToStamp() const {
    // At an offset of two hours, local 14:00 is stored as 12:00; FromStamp adds the offset in
    // force when it reads.
    const Ticks stored = kind == Kind::kLocal ? ticks - Use<Clock>().UtcOffset() : ticks;
    return int64_t(uint64_t(stored.count()) | uint64_t(kind) << kKindShift);
}

DateTime DateTime::Universal() const {
    return kind == Kind::kLocal ? DateTime{ticks - Use<Clock>().UtcOffset(), Kind::kUtc} : *this;
}

std::optional<DateTime> DateTime::FromStamp(int64_t stamp) {
    const auto bits = uint64_t(stamp);
    const Ticks stored{bits & ((uint64_t(1) << kKindShift) - 1)};
    if (stored > kEndOfYear9999) return std::nullopt;
    // The top two bits can hold 3, which names no kind; it counts as local, like 2.
    const auto kind = Kind(std::min<uint64_t>(bits >> kKindShift, uint64_t(Kind::kLocal)));
    return DateTime{kind == Kind::kLocal ? stored + Use<Clock>().UtcOffset() : stored, kind};
}

}  // namespace engine
