#pragma once

#include "engine/layout/layout.h"
#include "engine/scene/node.h"

namespace qv {

enum class FitAxes { Width, Height, Both };

// Keeps its node at the preferred size of its content: a text, or the children of a layout group. The
// node grows around its pivot.
class SizeFitter final : public Component {
public:
    explicit SizeFitter(FitAxes axes = FitAxes::Both) : _axes(axes) {}

    bool Fits(Axis axis) const {
        return _axes != (axis == Axis::Horizontal ? FitAxes::Height : FitAxes::Width);
    }
    void Fit();

private:
    void TakeRole(NodeRoles& roles) override { roles.fitter = this; }

    FitAxes _axes;
    long _fittedRevision = -1;
    Vec2 _fittedSize;
};

}  // namespace qv
