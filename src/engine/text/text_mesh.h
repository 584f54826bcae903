#pragma once

#include <vector>

#include "engine/text/text_layout.h"

namespace qv {

class Painter;

// Paints a laid-out text with glyphs of the size at which it shows, and keeps them while that holds.
class TextMesh {
public:
    void Invalidate() { _builtFor.reset(); }

    void Paint(Painter& painter, const ShapedText& text, const TextLayout& layout, Vec2 topLeft, Color color,
               const TextShadow& shadow);

private:
    struct Resolution {
        float pixelSize;  // of the glyphs
        float pixelsPerUnit;
        bool isSnapped;  // their pixels fall on the window's
        int atlasGeneration;

        bool operator==(const Resolution&) const = default;
    };

    struct Quad {
        Rect rect;
        Rect uv;
        int span;
    };

    static Resolution ResolutionFor(const Painter& painter, float fontSize);
    void Build(const ShapedText& text, const TextLayout& layout, const Resolution& resolution);
    void AddUnderlines(const ShapedText& text, const TextLayout& layout, const Resolution& resolution);

    std::optional<Resolution> _builtFor;
    std::vector<Quad> _quads;
    std::vector<Quad> _spriteQuads;
};

}  // namespace qv
