#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/text/text_style.h"

namespace qv {

struct TextLayout;

// UTF-8 text in its node's rectangle. Unless the style is literal it may hold <b>, <i>, <u>,
// <color=#RRGGBB> (or #RRGGBBAA), <link=id> with their closing tags, <sprite=icons/coin> and <br>.
// Anything else in angle brackets is shown as it stands.
//
//     node.Add<Text>("Level 12", TextStyle{.size = 64, .minSize = 40, .color = kInk});
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    const std::string& GetText() const { return _text; }
    Text& SetText(std::string text);

    // What a player reads: without tags, and in upper case if the style says so.
    std::string PlainText() const;

    // The style's colour is the Graphic's.
    TextStyle Style() const;
    Text& SetStyle(const TextStyle& style);
    Text& SetFontSize(float size);

    // As laid out in the node's present rectangle.
    float FittedFontSize() const;
    int LineCount() const;

    // It spills over, was cut off, or had to be broken inside a word.
    bool IsOverflowing() const;

    // The id of the link at a point of canvas space.
    std::optional<std::string> LinkAt(Vec2 point) const;

    // In local space: the middle of a caret before that letter of the plain text, and the reverse.
    Vec2 CaretPosition(int index) const;
    int CaretIndexAt(Vec2 point) const;

    void Paint(Painter& painter, const Rect& rect) override;

    // At the style's full size.
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const override;

private:
    struct Cache;

    Cache& Shaped() const;
    const TextLayout& LaidOut(Vec2 box) const;

    std::string _text;
    TextStyle _style;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace qv
