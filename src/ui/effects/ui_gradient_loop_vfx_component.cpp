/*
 * Moves the gradient's angle by speed times the frame's time and turns round at the ends of the
 * range. The angle is read back from the image each frame; only the direction is kept here, and
 * enabling resets it to forward.
 */
#include "ui/effects/ui_gradient_loop_vfx_component.h"

#include "engine/canvas/image.h"
#include "engine/loop/time.h"

namespace qv {

void UiGradientLoopVfxComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    _isBackward = false;
}

void UiGradientLoopVfxComponent::OnUpdate() {
    const auto low = static_cast<float>(std::clamp(std::min(fromAngle, toAngle), 0, 359));
    const auto high = static_cast<float>(std::clamp(std::max(fromAngle, toAngle), 0, 359));

    Gradient gradient = uiGradient->GetGradient().value_or(Gradient{});
    const float step = (_isBackward ? -speed : speed) * Time::Delta();
    const float angle = std::clamp(gradient.angle, low, high) + step;
    // Changes direction only on overshoot: in a range of 0 to 90, 90.5 turns it backward and -0.5
    // forward again.
    if (angle < low || angle > high) _isBackward = angle > high;
    gradient.angle = std::clamp(angle, low, high);
    uiGradient->SetGradient(gradient);
}

}  // namespace qv
