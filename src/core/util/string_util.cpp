/*
 * Formats times and numbers for display, and adds, strips or finds the marks around text. Without
 * does the stripping for both tags and square brackets.
 */
#include "core/util/string_util.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv {

namespace {

std::string Without(std::string_view text, std::string_view unwanted) {
    std::string result(text);
    std::erase_if(result, [unwanted](char c) { return unwanted.find(c) != std::string_view::npos; });
    return result;
}

}  // namespace

std::string StringUtil::AsTime(std::int64_t seconds) {
    const std::int64_t hours = std::abs(seconds / 3600);
    // The sign is dropped from each part, so -65 gives "01:05".
    const std::int64_t rest = std::abs(seconds % 3600);
    if (hours == 0) return fmt::format("{:02}:{:02}", rest / 60, rest % 60);
    return fmt::format("{:02}:{:02}:{:02}", hours, rest / 60, rest % 60);
}

std::string StringUtil::ToShortView(int value, char decimalSeparator) {
    // Negative numbers also leave here, written in full.
    if (value < 1000) return std::to_string(value);
    const bool isMillions = value >= 1'000'000;
    const std::int64_t tenth = isMillions ? 100'000 : 100;
    // Rounds to the nearest tenth of the unit: 1960 gives (1960 + 50) / 100 = 20, shown as " 2k".
    // The 64-bit type keeps the sum from overflowing near the top of int.
    const std::int64_t tenths = (value + tenth / 2) / tenth;
    const char unit = isMillions ? 'm' : 'k';
    if (tenths % 10 == 0) return fmt::format(" {}{}", tenths / 10, unit);
    return fmt::format(" {}{}{}{}", tenths / 10, decimalSeparator, tenths % 10, unit);
}

std::string StringUtil::WrapTag(std::string_view text, std::string_view tag) {
    return fmt::format("<{0}>{1}</{0}>", Without(tag, "<>"), text);
}

std::string StringUtil::Colorize(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringUtil::RemoveSquareBrackets(std::string_view text) {
    return Without(text, "[]");
}

bool StringUtil::InSquareBrackets(std::string_view text) {
    bool isOpen = false;
    for (const char c : text) {
        if (c == ']' && isOpen) return true;
        if (c == '[') isOpen = true;
        // A bracket left open does not carry over to the next line.
        if (c == '\n') isOpen = false;
    }
    return false;
}

}  // namespace qv
