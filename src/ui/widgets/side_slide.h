#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace qv {

class CanvasGroup;

// Brings a side button in from beyond the screen's edge to its parent's pivot, and takes it out again.
// The node is off while it is parked, and takes no taps on the way.
class SideSlide final : public Component {
public:
    // Adds a parked child "View" to `parent`. A negative `offsetX` parks it to the left.
    static SideSlide& Build(Node& parent, float offsetX);

    SideSlide(CanvasGroup& group, float offsetX) : _group(&group), _offsetX(offsetX) {}

    void In();
    void Out();
    void Park();

private:
    CanvasGroup* _group;
    float _offsetX;
    Tween _move;
};

}  // namespace qv
