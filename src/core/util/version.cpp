/*
 * Parses both versions into lists of numbers and compares those, so 1.10 ranks above 1.9.
 */
#include "core/util/version.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace qv {

namespace {

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    // With <=, a trailing dot leaves an empty last part, which fails to parse, as does empty text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        int number = 0;
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, number);
        // The number must fill its whole part, so "1.2b" is refused.
        if (error != std::errc() || stop != text.data() + end || number < 0) return std::nullopt;
        numbers.push_back(number);
        start = end + 1;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

std::optional<int> CompareVersions(std::string_view first, std::string_view second) {
    const auto a = ParseVersion(first);
    const auto b = ParseVersion(second);
    if (!a || !b) return std::nullopt;
    if (*a == *b) return 0;
    return *a < *b ? -1 : 1;
}

}  // namespace qv
