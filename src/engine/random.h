#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The same seed gives the same draws with every standard library, which the standard distributions do not promise.
class Random {
public:
    explicit Random(uint32_t seed) : generator_(seed) {}

    // From `low` up to but not including `high`.
    int Int(int low, int high) {
        return high <= low ? low : low + int(uint64_t(generator_()) * uint64_t(high - low) >> 32);
    }

    // From `low` to `high`, both included.
    float Real(float low, float high) { return low + (high - low) * float(double(generator_()) / UINT32_MAX); }

    template <class List>
    auto& Pick(List& list) {
        return list[size_t(Int(0, int(std::size(list))))];
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
