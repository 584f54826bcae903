#pragma once

#include "core/components/base_behaviour.h"
#include "core/view/tooltip_anchor.h"

namespace qv {

// Keeps a speech bubble pointing at a control, and a spot lying exactly over it, for as long as it is
// enabled: the control may still be sliding in, and the window may change its shape.
//
// Its node covers the play column and holds the bubble and the pointer.
class TooltipCallout final : public BaseBehaviour {
public:
    explicit TooltipCallout(TooltipTarget target) : _target(target) {}

    Node* bubble = nullptr;
    Node* pointer = nullptr;
    Node* window = nullptr;  // its pivot goes to the pointer's tip, so that it pops out of the control

    // At most one of these. The copy is scaled to the control's width; without a control it stands in the
    // middle. The hole in the shade is sized to the control; without one it closes.
    Node* copy = nullptr;
    Node* hole = nullptr;

    // Between the control and the pointer's tip.
    float gapAbove = 22;
    float gapBelow = 22;

private:
    void OnLateUpdate() override;
    void PlaceSpot(const Rect& control, bool hasControl);
    void PlaceBubble(const Rect& control, const Rect& area);

    TooltipTarget _target;
};

}  // namespace qv
