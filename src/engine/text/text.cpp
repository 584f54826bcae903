/*
 * Answers painting, size, link and caret questions from a layout that is built on demand. Shaping
 * is kept until the text or style changes; the layout is also redone when another box is asked
 * for. Layout points start at the top left corner of the box with y up, so the methods add or
 * subtract that corner to get to and from local space.
 */
#include "engine/text/text.h"

#include "engine/base/utf8.h"
#include "engine/text/text_mesh.h"

namespace qv {

namespace {

Vec2 TopLeft(const Rect& rect) {
    return {rect.min.x, rect.Max().y};
}

std::span<const TextLayout::Glyph> GlyphsOf(const TextLayout& layout, const TextLayout::Line& line) {
    return std::span(layout.glyphs).subspan(line.firstGlyph, line.endGlyph - line.firstGlyph);
}

const TextLayout::Line& NearestLine(const TextLayout& layout, float y) {
    // A layout has at least one line, even for an empty text, so there is a minimum to
    // dereference.
    return *std::ranges::min_element(layout.lines, {},
                                     [&](const auto& line) { return std::abs(layout.MiddleOf(line) - y); });
}

}  // namespace

// Dropped whenever the text or the style changes.
struct Text::Cache {
    ShapedText shaped;
    std::optional<TextLayout> layout;
    Vec2 box;
    TextMesh mesh;
};

Text::Text(std::string text, const TextStyle& style) : _text(std::move(text)) {
    SetStyle(style);
}

Text::~Text() = default;

Text& Text::SetText(std::string text) {
    if (Change(_text, std::move(text))) _cache.reset();
    return *this;
}

std::string Text::PlainText() const {
    std::u32string letters = RichText::Parse(_text, _style).letters;
    std::erase(letters, RichText::kSpriteLetter);
    return unicode::Encode(letters);
}

TextStyle Text::Style() const {
    TextStyle style = _style;
    style.color = GetColor();
    return style;
}

Text& Text::SetStyle(const TextStyle& style) {
    SetColor(style.color);
    if (Change(_style, style)) _cache.reset();
    return *this;
}

Text& Text::SetFontSize(float size) {
    // Shaped advances are in ems, so a new size leaves them good and only the layout has to go.
    if (Change(_style.size, size) && _cache) _cache->layout.reset();
    return *this;
}

Text::Cache& Text::Shaped() const {
    if (!_cache) _cache = std::make_unique<Cache>(Cache{.shaped = {_text, _style}});
    return *_cache;
}

// The reference holds until the text or style changes or a different box is asked for.
const TextLayout& Text::LaidOut(Vec2 box) const {
    Cache& cache = Shaped();
    if (!cache.layout || cache.box != box) {
        cache.layout.emplace(cache.shaped, _style, box);
        cache.box = box;
        cache.mesh.Invalidate();
    }
    return *cache.layout;
}

float Text::FittedFontSize() const {
    return LaidOut(GetNode().Size()).fontSize;
}

int Text::LineCount() const {
    return static_cast<int>(LaidOut(GetNode().Size()).lines.size());
}

bool Text::IsOverflowing() const {
    return LaidOut(GetNode().Size()).isOverflowing;
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
    const Rect rect = GetNode().LocalRect();
    const TextLayout& layout = LaidOut(rect.size);
    const Vec2 inBox = GetNode().ToCanvas().InversePoint(point) - TopLeft(rect);
    const TextLayout::Line& line = NearestLine(layout, inBox.y);
    // A finger may miss the line by a little.
    if (std::abs(layout.MiddleOf(line) - inBox.y) > layout.fontSize) return std::nullopt;
    for (const auto& glyph : GlyphsOf(layout, line)) {
        if (inBox.x >= glyph.pen.x && inBox.x <= glyph.pen.x + glyph.advance) {
            return Shaped().shaped.rich.spans[glyph.span].link;
        }
    }
    return std::nullopt;
}

Vec2 Text::CaretPosition(int index) const {
    const Rect rect = GetNode().LocalRect();
    const TextLayout& layout = LaidOut(rect.size);
    // Finds the last line that starts at or before the index. With lines starting at 0, 6 and 12,
    // index 6 finds 12 and steps back to 6. Raising a negative index to 0 keeps a line in front to
    // step back to.
    const auto after =
        std::ranges::upper_bound(layout.lines, std::max(index, 0), {}, &TextLayout::Line::firstLetter);
    const TextLayout::Line& line = *std::prev(after);
    const auto glyphs = GlyphsOf(layout, line);
    // An index inside a glyph that stands for several letters goes to the next glyph; one past the
    // line's glyphs goes to its right end.
    const auto next = std::ranges::lower_bound(glyphs, index, {}, &TextLayout::Glyph::letter);
    return TopLeft(rect) + Vec2{next == glyphs.end() ? line.right : next->pen.x, layout.MiddleOf(line)};
}

int Text::CaretIndexAt(Vec2 point) const {
    const Rect rect = GetNode().LocalRect();
    const TextLayout& layout = LaidOut(rect.size);
    const Vec2 inBox = point - TopLeft(rect);
    const TextLayout::Line& line = NearestLine(layout, inBox.y);
    for (const auto& glyph : GlyphsOf(layout, line)) {
        // The middle of a glyph decides: for one at 10 that is 8 wide, 13 gives the caret before
        // it and 15 moves on to the next.
        if (inBox.x < glyph.pen.x + glyph.advance / 2) return glyph.letter;
    }
    return line.endLetter;
}

void Text::Paint(Painter& painter, const Rect& rect) {
    if (_text.empty() || Alpha() <= 0) return;
    const TextLayout& layout = LaidOut(rect.size);
    // LaidOut has made the cache by now, so it must come before this use of _cache.
    _cache->mesh.Paint(painter, _cache->shaped, layout, TopLeft(rect), GetColor(), _style.shadow);
}

// Works from the shaping alone, so measuring at other widths leaves the cached layout as it is.
Vec2 Text::PreferredSize(std::optional<float> width) const {
    return TextLayout::Measure(Shaped().shaped, _style, width);
}

}  // namespace qv
