/*
 * Writes the amount on a sector's prize, each kind in its own way, and plays the punch that marks
 * a change.
 */
#include "features/prize_wheel/wonder_wheel_items.h"

#include "core/util/transform_util.h"
#include "engine/tween/tween.h"

namespace qv::prize_wheel {

Vec2 WonderWheelItemComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(*pivotTr);
}

void WonderWheelItemComponent::Init(int id, int amount) {
    _id = id;
    // Goes to the derived view, whose text field must be set by then.
    UpdateReward(amount);
}

void WonderWheelItemComponent::PunchScale() {
    tween::PunchScale(*itemTr, Vec2::All(0.25f), 0.25f, 1, 1);
}

void WonderWheelGoldComponent::UpdateReward(int amount) {
    amountTf->Apply(ValueParam(amount));
}

void WonderWheelHintComponent::UpdateReward(int amount) {
    amountTf->Apply(ValueParam(amount));
    amountBgObj->SetActive(amount > 1);
}

}  // namespace qv::prize_wheel
