/*
 * Turns a laid-out text into textured quads and paints them. Paint works out the Resolution that
 * the painter and font size call for, lets Build remake the quads only when it differs from the
 * one they were built for, and then draws shadow, glyphs and sprites in that order. The quads hold
 * no colour and are relative to the first line's start, so moving, fading or recolouring a text
 * costs no rebuild. A changed text or layout is not part of the Resolution, so Invalidate has to
 * be called before the next Paint.
 */
#include "engine/text/text_mesh.h"

#include "engine/canvas/painter.h"
#include "engine/canvas/stage.h"
#include "engine/loop/app_local.h"
#include "engine/loop/engine.h"
#include "engine/text/glyph_atlas.h"

namespace qv {

namespace {

constexpr float kSmallestPixelSize = 4;
constexpr float kLargestPixelSize = 256;

// Small letters would be spaced unevenly if they stood on whole pixels.
constexpr float kSmallPixelSize = 32;
// Three positions within a pixel are told apart, so a small glyph stands at most a sixth of a
// pixel from its true place.
constexpr float kShiftsPerPixel = 3;

// A text that is being scaled steps through this many sizes each time that it doubles.
constexpr float kSizesPerDoubling = 3;

constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineWidth = 0.06f;

float RoundTo(float value, float stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

// The nearest point of local space that is a corner of a window pixel, for an upright, unscaled node.
Vec2 SnapToWindow(const Painter& painter, Vec2 point) {
    // Goes to window pixels, rounds there and takes only the correction back to local space.
    // Dividing by the density alone undoes the way there only because such a node's transform does
    // nothing but move.
    const float density = painter.PixelsPerUnit();
    const Vec2 pixel =
        painter.ToCanvas().Point(point) * density + Engine::Current().GetStage().WindowSize() / 2;
    return point + (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / density;
}

// Quads are kept relative to the start of the first line, so that its place is rounded only once.
Vec2 StartOf(const TextLayout& layout) {
    return {layout.lines.front().left, layout.lines.front().baseline};
}

}  // namespace

// Picks the glyph size in pixels and whether glyphs may be aligned with the window's pixels. That
// needs a node that is neither turned nor scaled and a size that is not clamped, since a clamped
// glyph has to be stretched to its real size.
TextMesh::Resolution TextMesh::ResolutionFor(const Painter& painter, float fontSize) {
    const Affine& toCanvas = painter.ToCanvas();
    const float unscaled = fontSize * painter.PixelsPerUnit();
    const bool isPlain = Distance(toCanvas.xAxis, {1, 0}) + Distance(toCanvas.yAxis, {0, 1}) < 1e-4f;
    const bool isSnapped = isPlain && unscaled >= kSmallestPixelSize && unscaled <= kLargestPixelSize;

    float size = unscaled;
    if (!isPlain) {
        // The lower bound keeps the logarithm finite for a node that is scaled to nothing.
        const float scale = std::max({toCanvas.xAxis.Length(), toCanvas.yAxis.Length(), 0.25f});
        // Goes up to the next third of a doubling, but stays on a step until the scale is a
        // quarter of a step past it: 1.05 still gives 1, while 1.5 gives 2 to the power of 2/3,
        // about 1.59. An animated scale thus causes a rebuild now and then instead of in every
        // frame.
        size *= std::exp2(std::ceil(std::log2(scale) * kSizesPerDoubling - 0.25f) / kSizesPerDoubling);
    }
    size = std::clamp(RoundTo(size, size < kSmallPixelSize ? 2 : 1), kSmallestPixelSize, kLargestPixelSize);
    // With the atlas generation in the key, quads whose uv belong to another generation are not
    // reused.
    return {size, painter.PixelsPerUnit(), isSnapped, AppLocal<GlyphAtlas>().Generation()};
}

void TextMesh::Build(const ShapedText& text, const TextLayout& layout, const Resolution& resolution) {
    _builtFor = resolution;
    _quads.clear();
    _spriteQuads.clear();
    // Pixels per layout unit. Snapped glyphs map one to one to window pixels even though their
    // size was rounded; others are scaled from the rounded size back to the exact font size.
    const float density =
        resolution.isSnapped ? resolution.pixelsPerUnit : resolution.pixelSize / layout.fontSize;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const Vec2 place = glyph.pen - StartOf(layout);
        if (glyph.id == ShapedText::kSpriteGlyph) {
            const Vec2 size{glyph.advance, ShapedText::kSpriteHeight * layout.fontSize};
            // Centres the sprite on the middle of the capitals, as it is taller than they are.
            _spriteQuads.push_back(
                {{place + Vec2{0, (layout.capHeight - size.y) / 2}, size}, {}, glyph.span});
            continue;
        }
        Vec2 pen = place * density;
        float shift = 0;
        // Splits the pen into a whole pixel and a shift that the glyph is looked up with. At three
        // shifts, 10.4 becomes 31 steps, so pixel 10 and shift 1/3. Taking the floor keeps the
        // shift from being negative: -0.4 becomes -1 step, so pixel -1 and shift 2/3. From 32
        // pixels up the shift is 0.
        if (resolution.isSnapped) {
            const float shifts = resolution.pixelSize < kSmallPixelSize ? kShiftsPerPixel : 1;
            const float steps = std::round(pen.x * shifts);
            pen = {std::floor(steps / shifts), std::round(pen.y)};
            shift = (steps - pen.x * shifts) / shifts;
        }
        const RichText::Span& span = text.rich.spans[glyph.span];
        const auto [pixels, uv] =
            AppLocal<GlyphAtlas>().Find({span.weight, span.isSlanted, glyph.id, resolution.pixelSize, shift});
        // Glyphs without pixels need no quad.
        if (!pixels.IsEmpty())
            _quads.push_back({{(pen + pixels.min) / density, pixels.size / density}, uv, glyph.span});
    }
    AddUnderlines(text, layout, resolution);
}

void TextMesh::AddUnderlines(const ShapedText& text, const TextLayout& layout, const Resolution& resolution) {
    const float density = resolution.pixelsPerUnit;
    // At least one pixel, so that the line does not vanish under small text: at one pixel per
    // unit, size 48 gives 2.88, rounded to 3, and size 6 gives 0.36, raised from 0 to 1.
    const float width = std::max(RoundTo(kUnderlineWidth * layout.fontSize, density), 1 / density);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (!text.rich.spans[glyph.span].isUnderlined) continue;
        const Vec2 place = glyph.pen - StartOf(layout);
        const Vec2 start{place.x, RoundTo(place.y - kUnderlineDepth * layout.fontSize, density)};
        // The plain sprite is on the same page as the glyphs.
        _quads.push_back({{start, {glyph.advance, width}}, Sprite().Region(density).uv, glyph.span});
    }
}

void TextMesh::Paint(Painter& painter, const ShapedText& text, const TextLayout& layout, Vec2 topLeft,
                     Color color, const TextShadow& shadow) {
    const float density = painter.PixelsPerUnit();
    const auto& texture = AppLocal<GlyphAtlas>().UseTexture(density);
    const Resolution resolution = ResolutionFor(painter, layout.fontSize);
    if (_builtFor != resolution) Build(text, layout, resolution);
    const Vec2 start = topLeft + StartOf(layout);
    const Vec2 origin = resolution.isSnapped ? SnapToWindow(painter, start) : start;

    // The shadow is drawn in full before any glyph, so it cannot fall on a neighbouring letter.
    // Its offset is rounded to whole pixels to keep snapped glyphs aligned, and its alpha follows
    // that of the text.
    if (shadow.color.a > 0) {
        const Vec2 offset =
            origin + Vec2{RoundTo(shadow.offset.x, density), RoundTo(shadow.offset.y, density)};
        const Color shade = shadow.color.WithAlpha(shadow.color.a * color.a);
        for (const auto& [rect, uv, span] : _quads)
            painter.Quad(texture, {rect.min + offset, rect.size}, uv, shade);
    }
    for (const auto& [rect, uv, span] : _quads) {
        const auto& own = text.rich.spans[span].color;
        // A span's own colour replaces the text's colour but still fades with its alpha.
        painter.Quad(texture, {rect.min + origin, rect.size}, uv,
                     own ? own->WithAlpha(own->a * color.a) : color);
    }
    for (const Quad& quad : _spriteQuads) {
        // Sprites ignore the text's colour and take only its alpha; without a span colour they
        // keep their own colours.
        const TextureRegion region = text.sprites[quad.span].Region(density);
        const Color tint = text.rich.spans[quad.span].color.value_or(Color::White());
        painter.Quad(region.texture, {quad.rect.min + origin, quad.rect.size}, region.uv,
                     tint.WithAlpha(tint.a * color.a));
    }
}

}  // namespace qv
