#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qv {

// For sums and products of stored or remote numbers, which stop at the ends of int instead of overflowing.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

}  // namespace qv
