/*
 * Paces measurements by the update rate, and moves blocks without changing their size.
 */
#include "ui/content_layout/content_component.h"

namespace qv {

void ContentComponent::OnLateUpdate() {
    // Medium measures in steps 0, 8 and 16. High is 0, so the count returns to 0 after each step
    // and every frame measures.
    if (_updateRateCount == 0) Measure();
    if (++_updateRateCount >= static_cast<int>(updateRate)) _updateRateCount = 0;
}

void ContentBlockComponent::SetAnchor(Vec2 min, Vec2 max) {
    // Read first, because new anchors can change the size.
    const Vec2 size = RectSize();
    GetNode().SetAnchors(min, max).SetSize(size);
}

void ContentBlockComponent::SetPosition(Vec2 position, std::optional<Vec2> pivot) {
    if (pivot) GetNode().SetPivot(*pivot);
    GetNode().SetLocalPosition(position);
}

}  // namespace qv
