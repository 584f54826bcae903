/*
 * Tests a point against the node's rectangle grown by the padding, or against the ellipse that
 * touches that grown rectangle's four sides.
 */
#include "engine/canvas/hit_area.h"

namespace qv {

bool HitArea::Hits(const Rect& rect, Vec2 point) const {
    const Edges& padding = _shape.padding;
    const Rect area{rect.min - Vec2{padding.left, padding.bottom}, rect.size + padding.Total()};
    if (area.IsEmpty() || !area.Contains(point)) return false;
    const Vec2 offset = point - area.Center();
    return !_shape.isCircle || Vec2{offset.x / area.size.x, offset.y / area.size.y}.Length() <= 0.5f;
}

}  // namespace qv
