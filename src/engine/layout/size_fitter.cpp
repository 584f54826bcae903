#include "engine/layout/size_fitter.h"

namespace qv {

void SizeFitter::Fit() {
    Node& node = GetNode();
    Vec2 size = node.Size();
    if (node.Revision() == _fittedRevision && size == _fittedSize) return;
    if (Fits(Axis::Horizontal)) size.x = MeasureWidth(node).preferred;
    if (Fits(Axis::Vertical)) size.y = MeasureHeight(node, size.x).preferred;

    // The other axis is left untouched, so that rounding cannot creep into it.
    const Vec2 delta = node.SizeDelta();
    const Vec2 fitted = node.SizeDeltaFor(size);
    node.SetSizeDelta(
        {Fits(Axis::Horizontal) ? fitted.x : delta.x, Fits(Axis::Vertical) ? fitted.y : delta.y});
    _fittedRevision = node.Revision();
    _fittedSize = node.Size();
}

}  // namespace qv
