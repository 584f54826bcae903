#pragma once

#include "engine/canvas/graphic.h"

namespace qv {

struct HitShape {
    bool isCircle = false;  // the ellipse that fits the rectangle
    Edges padding;          // reaches this far beyond the node's rectangle
};

// Takes pointers without drawing anything.
class HitArea final : public Graphic {
public:
    explicit HitArea(HitShape shape = {}) : _shape(shape) { SetRaycastTarget(true); }

    void SetShape(HitShape shape) { _shape = shape; }

    void Paint(Painter&, const Rect&) override {}
    bool Hits(const Rect& rect, Vec2 point) const override;

private:
    HitShape _shape;
};

}  // namespace qv
