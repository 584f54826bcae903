#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Numbers as the player reads them, and the marks that rich text and the minigames' answers use.
struct StringUtil {
    // "01:05", or "26:05:03" from an hour up. The sign is dropped.
    static std::string AsTime(std::int64_t seconds);

    // "999", " 1.5k", " 2m": a shortened number starts with a blank.
    static std::string ToShortView(int value, char decimalSeparator = '.');

    // The tag may be given as "b" or "<b>".
    static std::string WrapTag(std::string_view text, std::string_view tag);
    static std::string Colorize(std::string_view text, std::string_view color);

    static std::string RemoveSquareBrackets(std::string_view text);

    // Whether some line has a "[" with a "]" after it.
    static bool InSquareBrackets(std::string_view text);
};

}  // namespace qv
