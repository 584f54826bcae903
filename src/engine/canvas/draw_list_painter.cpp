/*
 * Turns quads and polygons into canvas-space triangles, mapped, faded and clipped by the current
 * view. Vertices go straight into the draw list, while the indices of successive shapes with the
 * same texture and blend collect in a run. EndRun hands that run and its bounds to the planner,
 * which may reorder indices but leaves vertices in place. Begin opens a frame, SetView precedes
 * the shapes it applies to, and End flushes the last run before the planner fills the list.
 */
#include "engine/canvas/draw_list_painter.h"

#include <array>
#include <cmath>

namespace qv {

namespace {

using Corner = Painter::Corner;

Vec2 Min(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 Max(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::uint8_t ToByte(float channel) {
    // Clamped first because colors may leave 0 to 1, for instance through an unclamped Lerp; 0.5
    // becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Keeps the part of a convex polygon on the side of the line through `point` that `inward` points to.
void Cut(std::span<const Corner> corners, Vec2 point, Vec2 inward, std::vector<Corner>& kept) {
    // `kept` must not be the storage behind `corners`, which this would wipe before it is read.
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % corners.size()];
        const float fromDepth = Dot(from.position - point, inward);
        const float toDepth = Dot(to.position - point, inward);
        if (fromDepth >= 0) kept.push_back(from);
        // A corner exactly on the line has depth 0 and is kept above, so the strict test adds no
        // second copy of it.
        if (fromDepth * toDepth < 0) {
            // Depths of 3 and -1 give t = 3/4. Texture position and tint are interpolated too, so
            // cutting does not shift the picture.
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.tint, to.tint, t)});
        }
    }
}

}  // namespace

void DrawListPainter::Begin(const Rect& canvas, float pixelsPerUnit) {
    _pixelsPerUnit = pixelsPerUnit;
    _list.vertices.clear();
    _planner.Begin(canvas);
}

void DrawListPainter::SetView(const NodeView& view) {
    // Runs end with their view, which keeps their bounds tight; one box around distant shapes
    // would mark cells that none of them touches.
    EndRun();
    _view = view;
}

void DrawListPainter::End() {
    EndRun();
    // Drops the painter's own reference, so it does not keep the texture alive after the frame. It
    // must follow EndRun, which still passes the texture on.
    _run.texture.reset();
    _planner.End(_list);
}

void DrawListPainter::Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv,
                           Color color, BlendMode blend) {
    if (rect.IsEmpty()) return;
    // Texture rows run downwards while y points up, so the top left corner takes `uv.min`.
    const Vec2 origin = _view.toCanvas.Point(rect.min);
    const Vec2 across = _view.toCanvas.xAxis * rect.size.x;
    const Vec2 up = _view.toCanvas.yAxis * rect.size.y;
    // From the top left: only then does the software renderer see a rectangle, which it copies exactly.
    const std::array<Corner, 4> corners{{{origin + up, uv.min},
                                         {origin, {uv.min.x, uv.Max().y}},
                                         {origin + across, uv.Max()},
                                         {origin + across + up, {uv.Max().x, uv.min.y}}}};
    Draw(texture, corners, color, blend);
}

void DrawListPainter::Polygon(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners,
                              Color color, BlendMode blend) {
    if (corners.size() < 3) return;
    _mapped.assign(corners.begin(), corners.end());
    for (Corner& corner : _mapped) corner.position = _view.toCanvas.Point(corner.position);
    Draw(texture, _mapped, color, blend);
}

void DrawListPainter::Draw(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners,
                           Color color, BlendMode blend) {
    color.a *= _view.alpha;
    // Both callers pass at least three corners, so the first one exists.
    Vec2 low = corners[0].position;
    Vec2 high = low;
    for (const Corner& corner : corners) {
        low = Min(low, corner.position);
        high = Max(high, corner.position);
    }
    const Vec2 shownLow = Max(low, _view.clip.min);
    const Vec2 shownHigh = Min(high, _view.clip.Max());
    // The strict comparisons also drop shapes that merely touch the clip or are scaled to no width
    // or height.
    const bool isShown = color.a > 0 && shownLow.x < shownHigh.x && shownLow.y < shownHigh.y;
    if (!isShown) return;
    // A shape wholly inside keeps its corners untouched and skips the four cuts.
    if (shownLow != low || shownHigh != high) corners = Clip(corners);
    // The box of a turned shape can overlap the clip while the shape itself misses it, which
    // leaves no corners.
    if (corners.size() < 3) return;

    if (_run.texture != texture || _run.blend != blend) {
        EndRun();
        _run.texture = texture;
        _run.blend = blend;
    }
    // An empty run starts its bounds afresh, since EndRun leaves the old ones behind.
    _run.low = _run.indices.empty() ? shownLow : Min(_run.low, shownLow);
    _run.high = _run.indices.empty() ? shownHigh : Max(_run.high, shownHigh);
    Append(corners, color);
}

std::span<const Corner> DrawListPainter::Clip(std::span<const Corner> corners) {
    // The cuts alternate between two buffers, as each needs its input intact. The minimum corner
    // serves the left and bottom sides, the maximum corner the right and top. The result is valid
    // until the next call.
    Cut(corners, _view.clip.min, {1, 0}, _halfClipped);
    Cut(_halfClipped, _view.clip.min, {0, 1}, _clipped);
    Cut(_clipped, _view.clip.Max(), {-1, 0}, _halfClipped);
    Cut(_halfClipped, _view.clip.Max(), {0, -1}, _clipped);
    return _clipped;
}

void DrawListPainter::Append(std::span<const Corner> corners, Color color) {
    const int first = static_cast<int>(_list.vertices.size());
    for (const Corner& corner : corners) {
        const Color c = color * corner.tint;
        _list.vertices.push_back(
            {corner.position, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a), corner.uv});
    }
    // A fan around the first corner, which is correct for convex shapes only. Five corners
    // starting at vertex 10 give (10, 11, 12), (10, 12, 13) and (10, 13, 14).
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int index : {first, first + i - 1, first + i}) _run.indices.push_back(index);
    }
}

void DrawListPainter::EndRun() {
    if (_run.indices.empty()) return;
    _planner.Add(_run.texture, _run.blend, {_run.low, _run.high - _run.low}, _run.indices);
    _run.indices.clear();
}

}  // namespace qv
