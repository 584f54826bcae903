#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace qv {

// A text with its tags read: the letters, and the look of each stretch of them.
struct RichText {
    static constexpr char32_t kSpriteLetter = U'\uFFFC';

    struct Span {
        int start = 0;
        int length = 0;
        FontWeight weight = FontWeight::Bold;
        bool isSlanted = false;
        bool isUnderlined = false;
        std::optional<Color> color;
        std::optional<std::string> link;
        std::optional<std::string> sprite;  // the span is then one kSpriteLetter
    };

    static RichText Parse(std::string_view text, const TextStyle& style);

    std::u32string letters;
    std::vector<Span> spans;
};

}  // namespace qv
