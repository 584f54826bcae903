/*
 * Drives the wallpaper's repeating effects: swings run on an endless tween that feeds a blend to
 * Apply, while the scale effect counts its own progress in each update.
 */
#include "game/wallpapers/swing_effects.h"

#include "engine/loop/time.h"

namespace qv::game {

void SwingVfxBehaviour::OnEnable() {
    BaseBehaviour::OnEnable();
    // Shows the first value during the start delay.
    Apply(0);
    // Folds a cycle into there and back: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1, and 1 gives 0
    // again.
    const auto swing = [this](float cycle) { Apply(Evaluate(Ease::InOutSine, 1 - std::abs(2 * cycle - 1))); };
    _animation = tween::Number(*this, 0, 1, animTime, swing)
                     .SetEase(ease)
                     .SetDelay(startDelay)
                     .SetLoops(Tween::kForever);
}

void SwingVfxBehaviour::OnDisable() {
    BaseBehaviour::OnDisable();
    _animation.Kill();
}

void WatterMoveVfxComponent::Apply(float blend) {
    const float offset = Lerp(-1, 1, blend) * static_cast<float>(magnitude);
    image->GetNode().SetLocalPosition(horizontal ? Vec2{offset, 0} : Vec2{0, offset});
}

void ScaleVfxComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    _progress = 0;
    _isForward = true;
    rectTransform->SetScale(fromScale);
}

void ScaleVfxComponent::OnUpdate() {
    // A speed below 1 counts as 1, which rules out a division by zero.
    _progress += Time::Delta() / static_cast<float>(std::max(speed, 1));
    if (_progress > 1) {
        _progress = 0;
        _isForward = !_isForward;
    }
    rectTransform->SetScale(Lerp(fromScale, toScale, _isForward ? _progress : 1 - _progress));
}

}  // namespace qv::game
