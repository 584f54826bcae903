#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace qv {

// A text as one endless row of glyphs, in ems: all that does not depend on its size or its box.
struct ShapedText {
    static constexpr float kSpriteHeight = 1.1f;
    static constexpr int kSpriteGlyph = -1;  // the id of what is drawn with its span's sprite

    struct Glyph : Font::Glyph {
        int span = 0;
    };

    ShapedText(std::string_view text, const TextStyle& style);

    RichText rich;
    std::vector<Glyph> glyphs;
    std::vector<Sprite> sprites;  // one for each span
};

// A text set in a box. Lengths are canvas units from the box's top left corner, so y is mostly negative.
struct TextLayout {
    struct Glyph {
        int id;
        int letter;
        int span;
        Vec2 pen;
        float advance;
    };

    struct Line {
        int firstLetter;
        int endLetter;  // before the space or line break that ended it
        int firstGlyph;
        int endGlyph;
        float baseline;
        float left;
        float right;
    };

    // Shrinks, wraps and cuts the text as the style allows.
    TextLayout(const ShapedText& text, const TextStyle& style, Vec2 box);

    // The box that the text needs at the style's full size.
    static Vec2 Measure(const ShapedText& text, const TextStyle& style, std::optional<float> width);

    // The height of the middle of a line's capitals.
    float MiddleOf(const Line& line) const { return line.baseline + capHeight / 2; }

    float fontSize = 0;
    float capHeight = 0;
    float lineHeight = 0;
    bool isOverflowing = false;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;  // never empty
};

}  // namespace qv
