#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct StringUtil {
    // Both make credentials, so they draw on the system's secure source and ignore the engine's seed.
    static std::string GenerateUUID();
    static std::string GenerateKey(int length);

    // The name of a storage's file: 40 hexadecimal digits.
    static std::string EncodeSHA1(std::string_view text);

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

    // -1, 0 or 1; nothing unless both are two to four numbers joined by dots. 1.2 is lower than 1.2.0.
    static std::optional<int> Compare2Version(std::string_view first, std::string_view second);

    // "LevelComplete" becomes "level_complete".
    static std::string ToUnderscore(std::string_view text);
};

}  // namespace qv
