/*
 * Paints a sprite or a plain colour as up to nine textured pieces, cut down to the filled part.
 * Paint scales the art, finds where the slices of both axes lie and hands the pieces that have a
 * size to PaintPiece. That sends a piece on as a quad or, for a gradient or a radial fill, as
 * convex polygons. Positions grow upwards and texture points downwards, so vertical fractions are
 * turned over on the way.
 */
#include "engine/canvas/image.h"

#include <array>

#include "engine/canvas/painter.h"

namespace qv {

namespace {

// Where the slices of one axis begin and end, from left to right or from bottom to top.
struct Cuts {
    std::array<float, 4> positions;
    std::array<float, 4> fractions;  // of the sprite

    // A length of 200 from 0, with a natural length of 100, slices of 20 and 30 and a scale of 1,
    // gives positions 0, 20, 170, 200 and fractions 0, 0.2, 0.7, 1. Without slices the outer bands
    // have no length and the middle one takes everything.
    Cuts(float start, float length, float naturalLength, float first, float last, float scale)
        : positions{start, start + first * scale, start + length - last * scale, start + length},
          fractions{0, first / naturalLength, 1 - last / naturalLength, 1} {}

    // Positions must still ascend afterwards, as Paint skips bands that do not, so only the
    // fractions end up descending: 0, 20, 170, 200 becomes 0, 30, 180, 200 with fractions 1, 0.7,
    // 0.2, 0.
    void Mirror() {
        const float sum = positions.front() + positions.back();
        for (float& position : positions) position = sum - position;
        std::ranges::reverse(positions);
        std::ranges::reverse(fractions);
    }
};

// The texture point of a point of `rect`.
Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 point) {
    return uv.min +
           uv.size * Vec2{(point.x - rect.min.x) / rect.size.x, (rect.Max().y - point.y) / rect.size.y};
}

Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
    const bool isAcross = method == FillMethod::FromLeft || method == FillMethod::FromRight;
    const bool isFromMin = method == FillMethod::FromLeft || method == FillMethod::FromBottom;
    // A quarter from the right of a rectangle from 0 to 200 is 50 wide and starts at 200 - 50 =
    // 150.
    const Vec2 size = rect.size * (isAcross ? Vec2{amount, 1} : Vec2{1, amount});
    return {isFromMin ? rect.min : rect.Max() - size, size};
}

std::vector<Vec2> OutlineOf(const Rect& rect) {
    return {rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}};
}

// The part of a convex outline on the side of `origin` that `normal` points to.
std::vector<Vec2> CutOff(const std::vector<Vec2>& outline, Vec2 origin, Vec2 normal) {
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float fromSide = Dot(from - origin, normal), toSide = Dot(to - origin, normal);
        // A corner exactly on the line is kept here and adds no crossing below, so it appears
        // once.
        if (fromSide >= 0) kept.push_back(from);
        // With sides 3 and -1 the line is crossed at 3 / 4 of the way.
        if (fromSide * toSide < 0) kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

// The part of `rect` that a hand turning about `centre` sweeps in its first or second half turn.
std::vector<Vec2> SweptPart(const Rect& rect, Vec2 centre, int half, float degrees, bool isClockwise) {
    const float turn = isClockwise ? -1 : 1;
    const float side = half == 0 ? 1 : -1;
    // A sweep of more than a half turn is not convex, so each half is cut separately, starting
    // from the side that the hand enters first.
    std::vector<Vec2> halfDisc = CutOff(OutlineOf(rect), centre, {-turn * side, 0});
    if (degrees >= 180) return halfDisc;
    // Clockwise by 30 degrees, the first half is the right side and this normal points to 150
    // degrees, which leaves what lies between 60 and 90 degrees.
    return CutOff(halfDisc, centre, Direction(90 + turn * (degrees - 90)) * side);
}

}  // namespace

Color Gradient::At(const Rect& rect, Vec2 point) const {
    const Vec2 direction = Direction(angle);
    // The rectangle's extent along the direction, so that the extreme corners get exactly the two
    // colours: at 45 degrees in a square of 100 it is about 141, and the far corner lies about
    // 70.7 from the centre, at 1.
    const float length = std::abs(direction.x) * rect.size.x + std::abs(direction.y) * rect.size.y;
    return Lerp(from, to, 0.5f + Dot(point - rect.Center(), direction) / length);
}

Vec2 Image::BodySize() const {
    if (!_sprite) return {1, 1};
    const Vec2 size = _sprite.Size() - Vec2::All(2 * _outset);
    // At least 1, because the scales are found by dividing by this.
    return {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
}

Vec2 Image::PreferredSize(std::optional<float> width) const {
    if (!_sprite) return {};
    const Vec2 body = BodySize();
    // Art that keeps its shape follows the width: a body of 200 by 100 asks for 50 by 25 at a
    // width of 50.
    return width && _fit != ImageFit::Stretch ? body * (*width / body.x) : body;
}

// How much the sprite, or just its corners, is enlarged in a rectangle of that size.
Vec2 Image::ArtScale(Vec2 size) const {
    const Vec2 body = BodySize();
    const Vec2 stretch{size.x / body.x, size.y / body.y};
    if (_fit == ImageFit::Contain) return Vec2::All(std::min(stretch.x, stretch.y));
    if (_fit == ImageFit::Cover) return Vec2::All(std::max(stretch.x, stretch.y));
    // Without a sprite the body counts as 1 by 1, and its stretch would multiply the outset by the
    // rectangle's size.
    if (!IsSliced()) return _sprite ? stretch : Vec2{1, 1};

    const auto limit = [this](float length, float slices) {
        // The largest scale at which two opposite slices still fit, not counting the margin that
        // falls outside: slices of 40 and 40 with an outset of 10 fit a length of 30 at 30 / 60 =
        // 0.5.
        return slices > 2 * _outset ? length / (slices - 2 * _outset) : INFINITY;
    };
    const Edges slice = _sprite.Slice();
    const float widest = limit(size.x, slice.left + slice.right);
    if (slice.top + slice.bottom == 0) return {std::min(stretch.y, widest), stretch.y};
    return Vec2::All(std::min({_sliceScale, widest, limit(size.y, slice.top + slice.bottom)}));
}

void Image::Paint(Painter& painter, const Rect& rect) {
    if (rect.IsEmpty() || _fillAmount <= 0 || Alpha() <= 0) return;
    const TextureRegion region = _sprite.Region(painter.PixelsPerUnit());
    const Vec2 scale = ArtScale(rect.size);
    // A body of 100 with an outset of 10, stretched to 200, is drawn 200 + 2 * 20 = 240 wide.
    const Vec2 size = (_fit == ImageFit::Stretch ? rect.size : BodySize() * scale) + scale * (2 * _outset);
    const Rect drawn{rect.Center() - size / 2, size};
    // Fill and gradient are measured over this, so a covering image fills across the rectangle and
    // not across its cropped art.
    const Rect shown = _fit == ImageFit::Cover ? rect : drawn;

    const Edges slice = IsSliced() ? _sprite.Slice() : Edges{};
    const Vec2 natural = _sprite ? _sprite.Size() : Vec2{1, 1};
    Cuts columns(drawn.min.x, size.x, natural.x, slice.left, slice.right, scale.x);
    Cuts rows(drawn.min.y, size.y, natural.y, slice.bottom, slice.top, scale.y);
    if (_isFlippedX) columns.Mirror();
    if (_isFlippedY) rows.Mirror();

    for (int row = 0; row < 3; ++row) {
        if (rows.positions[row + 1] <= rows.positions[row]) continue;
        for (int column = 0; column < 3; ++column) {
            const Vec2 low{columns.positions[column], rows.positions[row]};
            const Vec2 high{columns.positions[column + 1], rows.positions[row + 1]};
            if (high.x <= low.x) continue;
            // Rows count from the bottom and the texture from the top: a top row from 0.8 to 1
            // reads from 0 to 0.2.
            const Vec2 topLeft{columns.fractions[column], 1 - rows.fractions[row + 1]};
            const Vec2 bottomRight{columns.fractions[column + 1], 1 - rows.fractions[row]};
            const Rect uv{region.uv.min + region.uv.size * topLeft, region.uv.size * (bottomRight - topLeft)};
            PaintPiece(painter, {region.texture, uv}, {low, high - low}, shown);
        }
    }
}

// Paints as much of one slice as lies in the filled part of `whole`.
void Image::PaintPiece(Painter& painter, const TextureRegion& piece, const Rect& rect,
                       const Rect& whole) const {
    if (_fillAmount == 1 && _fit != ImageFit::Cover && !_gradient) {
        painter.Quad(piece.texture, rect, piece.uv, GetColor(), _blend);
        return;
    }
    const bool isRadial = _fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::CounterClockwise;
    // A radial fill is only cropped here; its sweep is cut further down.
    const Rect part = rect.Intersection(isRadial ? whole : FilledPart(whole, _fillMethod, _fillAmount));
    if (part.IsEmpty()) return;
    if (!isRadial && !_gradient) {
        const Vec2 topLeft = UvAt(rect, piece.uv, {part.min.x, part.Max().y});
        const Vec2 bottomRight = UvAt(rect, piece.uv, {part.Max().x, part.min.y});
        painter.Quad(piece.texture, part, {topLeft, bottomRight - topLeft}, GetColor(), _blend);
        return;
    }
    const auto paint = [&](const std::vector<Vec2>& outline) {
        std::vector<Painter::Corner> corners;
        corners.reserve(outline.size());
        for (const Vec2 point : outline)
            corners.push_back(
                {point, UvAt(rect, piece.uv, point), _gradient ? _gradient->At(whole, point) : Color{}});
        if (corners.size() >= 3) painter.Polygon(piece.texture, corners, GetColor(), _blend);
    };
    if (!isRadial) return paint(OutlineOf(part));
    // At 0.75 the first pass gets 270 degrees, a whole half, and the second gets 90. Both turn
    // about the centre of the whole image, so that the slices form one dial.
    for (int half = 0; half < 2 && 2 * _fillAmount > half; ++half) {
        const float degrees = 360 * _fillAmount - 180.0f * half;
        paint(SweptPart(part, whole.Center(), half, degrees, _fillMethod == FillMethod::Clockwise));
    }
}

}  // namespace qv
