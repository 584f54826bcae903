#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qv {

struct MathUtil {
    // How far `current` is through the range, by absolute values. Outside it, even below, the answer is 1.
    static float Normalize(double current, double maximum) { return Normalize(current, 0, maximum); }
    static float Normalize(double current, double minimum, double maximum) {
        const double value = std::abs(current), low = std::abs(minimum), high = std::abs(maximum);
        return low <= value && value < high ? static_cast<float>((value - low) / (high - low)) : 1;
    }

    static constexpr float ByteToMegabyte(std::int64_t bytes) {
        return static_cast<float>(bytes) / (1024 * 1024);
    }

    // For numbers that come from records, remote settings or servers: these stop at the ends of int.
    static constexpr int Saturate(std::int64_t value) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
    }
    static constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
    static constexpr int SaturatingSubtract(int a, int b) { return Saturate(std::int64_t{a} - b); }
    static constexpr int SaturatingMultiply(int a, int b) { return Saturate(std::int64_t{a} * b); }
};

}  // namespace qv
