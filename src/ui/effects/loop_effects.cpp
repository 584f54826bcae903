/*
 * Runs endless decorations on top of a single tween slot. OnEnable starts an effect, and disabling
 * kills its tween. Effects with pauses play one cycle at a time and schedule the next from
 * OnComplete, whereas the radial shine and the flying node loop one tween forever.
 */
#include "ui/effects/loop_effects.h"

#include "engine/canvas/image.h"

namespace qv {

void LoopEffect::OnDisable() {
    BaseBehaviour::OnDisable();
    Halt();
}

void LoopEffect::Run(Tween animation) {
    // Kills the old tween first, so that two never drive the same node.
    Halt();
    _animation = std::move(animation);
}

void ShakeRotationLoopComponent::OnEnable() {
    LoopEffect::OnEnable();
    Play();
}

void ShakeRotationLoopComponent::OnDisable() {
    LoopEffect::OnDisable();
    Stop();
}

void ShakeRotationLoopComponent::Stop() {
    Halt();
    targetTr->SetRotation(0);
}

void ShakeRotationLoopComponent::Cycle(float delay) {
    // Each wobble starts from upright, so one cut short by another Play leaves no tilt behind.
    Run(tween::PunchRotation(targetTr->SetRotation(0), angleZ, duration, vibrato)
            .SetDelay(delay)
            .OnComplete([this] { Cycle(repeatDelay); }));
}

void ShineLinearComponent::OnEnable() {
    LoopEffect::OnEnable();
    Cycle(startDelay);
}

void ShineLinearComponent::Cycle(float delay) {
    Node& shine = shineImg->GetNode().SetLocalPosition(fromPos);
    // Called once before the delay, since OnUpdate may not have run yet and the image already
    // stands at its start.
    OnMoved();
    Run(tween::MoveLocal(shine, toPos, animTime)
            .SetDelay(delay)
            .OnUpdate([this] { OnMoved(); })
            .OnComplete([this] { Cycle(repeatDelay); }));
}

void HorizontalGlowComponent::OnEnable() {
    // Set before the base class starts the cycle, which reads both ends. A node 200 wide with a
    // shine 50 wide gives 100 + 50 = 150, so the shine travels from -150 to 150.
    toPos = {GetNode().Size().x / 2 + shineImg->GetNode().Size().x, 0};
    fromPos = -toPos;
    ShineLinearComponent::OnEnable();
}

void HorizontalGlowComponent::OnMoved() {
    if (edgeFade <= 0) return;
    const Node& shine = shineImg->GetNode();
    // The distance left between the shine's edge and the node's edge. In a node of 200, a shine of
    // 50 at x = 60 has 75 - 60 = 15 left; with an edgeFade of 30 its alpha is 0.5, and from x = 75
    // on it is 0.
    const float room = (GetNode().Size().x - shine.Size().x) / 2 - std::abs(shine.LocalPosition().x);
    shineImg->SetAlpha(std::clamp(room / edgeFade, 0.0f, 1.0f));
}

void ShineRadialComponent::OnEnable() {
    LoopEffect::OnEnable();
    Node& shine = shineImg->GetNode();
    // A full turn from the current angle ends where it began, so the loop has no visible seam and
    // a re-enabled shine goes on from where it stopped.
    Run(tween::Rotate(shine, shine.Rotation() + (isClockwise ? -360.0f : 360.0f),
                      static_cast<float>(animSpeed))
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever));
}

void BounceComponent::OnEnable() {
    LoopEffect::OnEnable();
    if (!isManualStart) Cycle(startDelay);
}

void BounceComponent::Cycle(float delay) {
    // Resetting to startScale keeps interrupted punches from adding up.
    Run(tween::PunchScale(image->SetScale(startScale), Vec2::All(scale), animTime, vibro)
            .SetEase(ease)
            .SetDelay(delay)
            .OnComplete([this] { Play(); }));
}

void FlyComponent::OnEnable() {
    LoopEffect::OnEnable();
    Run((horizontal ? Sway() : Bob()).SetEase(ease).SetDelay(startDelay).SetLoops(Tween::kForever));
}

Tween FlyComponent::Sway() {
    const Vec2 right{static_cast<float>(magnitude), 0};
    // Starts and ends at the left end, so the loop does not jump. A magnitude of 10 goes from -10
    // to 10 and back in twice animTime.
    return Sequence(image->SetLocalPosition(-right))
        .Append(tween::MoveLocal(*image, right, animTime))
        .Append(tween::MoveLocal(*image, -right, animTime))
        .AsTween();
}

Tween FlyComponent::Bob() {
    return tween::PunchPosition(image->SetLocalPosition({}), {0, static_cast<float>(magnitude)}, animTime, 1);
}

}  // namespace qv
