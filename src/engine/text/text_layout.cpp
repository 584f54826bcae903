/*
 * Shapes a text in ems, breaks it into rows, chooses a font size and places the glyphs in a box.
 * As the shaping does not depend on the size, trying a size means dividing the box by it and
 * breaking the rows again. Measure and the constructor share that row breaking, so a measured box
 * suits the layout. Pens count from the top left corner of the box with y up, so the box reaches
 * from 0 down to minus its height.
 */
#include "engine/text/text_layout.h"

namespace qv {

namespace {

constexpr float kLineHeight = 1.25f;

// The room that one line cannot do without: less than it asks for, as tails may hang out a little.
constexpr float kTightLineHeight = 0.95f;

// In ems, so that a text fits the box that was measured for it.
constexpr float kSlack = 0.002f;

// A stretch of the shaped glyphs, with its width in ems.
struct Row {
    // Glyph indices, not letters; `end` is one past the last.
    int first = 0;
    int end = 0;
    float width = 0;
    // The row ended inside a word because it had no earlier place to break.
    bool splitsWord = false;
};

char32_t LetterOf(const ShapedText& text, int glyph) {
    return text.rich.letters[text.glyphs[glyph].letter];
}

bool MayBreakAfter(const ShapedText& text, int glyph) {
    const char32_t letter = LetterOf(text, glyph);
    // A dash at the start or after a space belongs to what follows, so "-5" stays whole while
    // "well-known" may break after its dash.
    const bool isDash = letter == '-' || letter == U'–' || letter == U'—';
    return letter == ' ' || (isDash && glyph > 0 && LetterOf(text, glyph - 1) != ' ');
}

// The longest row from `first` on that fits, without the spaces at which it was broken.
Row NextRow(const ShapedText& text, int first, float width) {
    // `row` holds everything so far, `inked` ends at the last glyph that is not a space, and
    // `atBreak` is what `inked` was at the last place to break. For "ab cd" with advances of 0.5
    // and a width of 2, the d would make 2.5, so the row is "ab", 1 wide.
    Row row{first, first}, inked = row, atBreak = row;
    for (int i = first; i < std::ssize(text.glyphs) && LetterOf(text, i) != '\n'; ++i) {
        const float advance = text.glyphs[i].advance;
        const bool isSpace = LetterOf(text, i) == ' ';
        // Spaces may hang over the edge, and glyphs without an advance stay with the letter before
        // them. A row takes at least one inked glyph however narrow the width, or BreakRows would
        // never move on.
        if (!isSpace && advance > 0 && inked.end > first && row.width + advance > width + kSlack) {
            inked.splitsWord = true;
            return atBreak.end > first ? atBreak : inked;
        }
        row = {first, i + 1, row.width + advance};
        if (!isSpace) inked = row;
        if (MayBreakAfter(text, i)) atBreak = inked;
    }
    // Spaces at the end count as long as they fit, so a caret after them has its place.
    return row.width > width + kSlack ? inked : row;
}

std::vector<Row> BreakRows(const ShapedText& text, const TextStyle& style, float width) {
    const auto count = std::ssize(text.glyphs);
    std::vector<Row> rows;
    for (int next = 0;;) {
        next = rows.emplace_back(NextRow(text, next, style.wraps ? width : INFINITY)).end;
        while (next < count && LetterOf(text, next) == ' ') ++next;
        // Tested before the newline is skipped, so "a\n" gets a second, empty row. An empty text
        // gets one row.
        if (next == count) return rows;
        if (LetterOf(text, next) == '\n') ++next;
    }
}

// How many rows a height in ems has room for.
float RowsIn(float height, const TextStyle& style) {
    // The first row needs 0.95 and each further one 1.25 at a spacing of 1: a height of 2.2 has
    // room for 2 rows, and 0.94 for none.
    return std::floor((height + kSlack - kTightLineHeight) / (kLineHeight * style.lineSpacing)) + 1;
}

bool Fits(const std::vector<Row>& rows, const TextStyle& style, Vec2 box) {
    // A split word counts as a misfit even when its row is narrow enough, so FitSize tries smaller
    // sizes before it accepts one.
    const auto fits = [&](const Row& row) { return !row.splitsWord && row.width <= box.x + kSlack; };
    return static_cast<float>(rows.size()) <= RowsIn(box.y, style) && std::ranges::all_of(rows, fits);
}

// The largest size that fits, going down from the full one in whole units.
float FitSize(const ShapedText& text, const TextStyle& style, Vec2 box) {
    const auto fitsAt = [&](float size) {
        return Fits(BreakRows(text, style, box.x / size), style, box / size);
    };
    if (style.minSize <= 0 || style.minSize >= style.size || fitsAt(style.size)) return style.size;
    // Halves the gap between a size to fall back on and one known not to fit: 40 and 64 try 52,
    // then 58 if 52 fits. The smallest size is never tested, so it is also the answer when nothing
    // fits.
    float fitting = style.minSize, tooLarge = style.size;
    while (true) {
        const float size = std::floor((std::floor(fitting) + std::ceil(tooLarge)) / 2);
        if (size <= fitting || size >= tooLarge) return fitting;
        (fitsAt(size) ? fitting : tooLarge) = size;
    }
}

// Shortens a row to make room for an ellipsis, and gives that glyph.
ShapedText::Glyph CutShort(const ShapedText& text, Row& row, float width) {
    // The row may be empty, as after a newline; the glyph before it, or the first one, then lends
    // its span.
    const auto& last = text.glyphs[std::max(row.end - 1, 0)];
    const FontWeight weight = text.rich.spans[last.span].weight;
    ShapedText::Glyph ellipsis{Font::Of(weight).Shape(U"…").front(), last.span};
    ellipsis.letter = last.letter;
    // Also drops spaces left before the ellipsis. With advances of 0.5, an ellipsis of 1 and a
    // width of 3, a row of 8 keeps 4. In a very narrow box no glyph of the row may remain.
    while (row.end > row.first &&
           (row.width + ellipsis.advance > width || LetterOf(text, row.end - 1) == ' ')) {
        row.width -= text.glyphs[--row.end].advance;
    }
    row.width += ellipsis.advance;
    return ellipsis;
}

float FirstBaseline(const TextLayout& layout, VerticalAlign align, std::size_t rows, float boxHeight) {
    // Centres the capitals in a line: at size 40 with capitals of 28 the margin is (50 - 28) / 2 =
    // 11, so the first baseline at the top is -39.
    const float margin = (kLineHeight * layout.fontSize - layout.capHeight) / 2;
    const float below = static_cast<float>(rows - 1) * layout.lineHeight;
    if (align == VerticalAlign::Top) return -margin - layout.capHeight;
    if (align == VerticalAlign::Bottom) return -boxHeight + margin + below;
    return (-boxHeight + below - layout.capHeight) / 2;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style) : rich(RichText::Parse(text, style)) {
    for (int index = 0; index < std::ssize(rich.spans); ++index) {
        const RichText::Span& span = rich.spans[index];
        // One entry for each span, empty for plain text, so that a span's index also finds its
        // sprite.
        const Sprite& sprite = sprites.emplace_back(span.sprite ? Sprite::Named(*span.sprite) : Sprite());
        if (span.sprite) {
            // A sprite that is not found still takes up a square.
            const float aspect = sprite ? sprite.Size().x / sprite.Size().y : 1;
            glyphs.push_back(
                {{.id = kSpriteGlyph, .letter = span.start, .advance = kSpriteHeight * aspect}, index});
            continue;
        }
        const auto letters = std::u32string_view(rich.letters).substr(span.start, span.length);
        for (Font::Glyph glyph : Font::Of(span.weight).Shape(letters)) {
            // Shape counts from the start of the span, while the layout needs indices into the
            // whole text.
            glyph.letter += span.start;
            glyphs.push_back({glyph, index});
        }
    }
}

// Members are initialised in the order of their declaration, so fontSize has to be declared before
// capHeight and lineHeight, which read it. Its lower bound keeps the division by it below finite.
TextLayout::TextLayout(const ShapedText& text, const TextStyle& style, Vec2 box)
    : fontSize(std::max(FitSize(text, style, box), 0.01f)),
      capHeight(Font::Of(style.weight).CapHeight() * fontSize),
      lineHeight(kLineHeight * style.lineSpacing * fontSize) {
    const Vec2 boxInEms = box / fontSize;
    std::vector<Row> rows = BreakRows(text, style, boxInEms.x);
    isOverflowing = !text.glyphs.empty() && !Fits(rows, style, boxInEms);
    const bool isCut = style.hasEllipsis && isOverflowing;
    // At least one row stays even in a box too low for it, as Text relies on there being a line.
    const float room = std::max(RowsIn(boxInEms.y, style), 1.0f);
    const bool dropsRows = isCut && static_cast<float>(rows.size()) > room;
    if (dropsRows) rows.resize(static_cast<std::size_t>(room));

    const auto letterAt = [&](int glyph) {
        return glyph < std::ssize(text.glyphs) ? text.glyphs[glyph].letter
                                               : static_cast<int>(text.rich.letters.size());
    };
    // The share of the free space that goes to the left of a row: a value of 0 gives none, 1 half
    // and 2 all.
    const float alignment = static_cast<float>(style.align) / 2;
    float baseline = FirstBaseline(*this, style.verticalAlign, rows.size(), box.y);
    for (Row& row : rows) {
        std::optional<ShapedText::Glyph> ellipsis;
        // The last row kept gets an ellipsis even when it is narrow, to show that rows after it
        // were dropped. This comes before `left`, which needs the shortened width.
        if (isCut && (row.width > boxInEms.x + kSlack || (dropsRows && &row == &rows.back()))) {
            ellipsis = CutShort(text, row, boxInEms.x);
        }
        const int firstGlyph = static_cast<int>(glyphs.size());
        const float left = (box.x - row.width * fontSize) * alignment;
        float x = left;
        const auto place = [&](const ShapedText::Glyph& glyph) {
            const Vec2 pen = Vec2{x, baseline} + glyph.offset * fontSize;
            x += glyphs.emplace_back(Glyph{glyph.id, glyph.letter, glyph.span, pen, glyph.advance * fontSize})
                     .advance;
        };
        for (int i = row.first; i < row.end; ++i) place(text.glyphs[i]);
        if (ellipsis) place(*ellipsis);
        lines.push_back({letterAt(row.first), letterAt(row.end), firstGlyph, static_cast<int>(glyphs.size()),
                         baseline, left, x});
        baseline -= lineHeight;
    }
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, std::optional<float> width) {
    if (text.glyphs.empty()) return {};
    const std::vector<Row> rows = BreakRows(text, style, width.value_or(INFINITY) / style.size);
    // The spacing applies only between rows: three rows at spacing 1 and size 40 are 1.25 * 3 * 40
    // = 150 high.
    const float height = kLineHeight * (1 + static_cast<float>(rows.size() - 1) * style.lineSpacing);
    return Vec2{std::ranges::max(rows, {}, &Row::width).width, height} * style.size;
}

}  // namespace qv
