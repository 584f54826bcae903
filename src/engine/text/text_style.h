#pragma once

#include "engine/base/math.h"

namespace qv {

enum class FontWeight { Medium, Bold, ExtraBold };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextShadow {
    Color color = Color::Black().WithAlpha(0);
    Vec2 offset{0, -3};

    bool operator==(const TextShadow&) const = default;
};

struct TextStyle {
    float size = 48;    // in canvas units
    float minSize = 0;  // when set, the text shrinks as far as this to fit its rectangle
    FontWeight weight = FontWeight::Bold;
    Color color;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;  // the middle is that of the capitals
    bool wraps = false;
    float lineSpacing = 1;
    bool hasEllipsis = false;  // what does not fit is cut off with "…", instead of spilling over
    bool isUpperCase = false;
    bool isLiteral = false;  // tags are not read: for anything that a player wrote
    TextShadow shadow;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace qv
