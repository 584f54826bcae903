#pragma once

#include <cstdint>

namespace qv {

// A small seeded generator (SplitMix64) that gives the same numbers everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = _state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

private:
    std::uint64_t _state;
};

}  // namespace qv
