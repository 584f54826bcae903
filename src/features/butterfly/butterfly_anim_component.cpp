/*
 * Animates a butterfly that appears, flies to places and fades out. Every flight goes through
 * Move, which replaces the one under way, and what happens on arrival hangs on that tween's
 * completion. The group's alpha is tweened separately, so FlyAway can fade while flying. FadeOut
 * ends by making the node inactive, and Show starts from ToDefault to undo whatever was still
 * running.
 */
#include "features/butterfly/butterfly_anim_component.h"

namespace qv::butterfly {

namespace {

constexpr float kFlightTime = 2;
constexpr float kAppearTime = 0.5f;
constexpr float kHideTime = 0.25f;
constexpr float kTurnTime = 0.4f;

// The waves are drawn for a butterfly ten units across.
constexpr float kWavesScale = 0.1f;

constexpr float kRestingWingBeat = 0.35f;
constexpr float kRestingTilt = 20;

}  // namespace

void ButterflyAnimComponent::Show(Vec2 atPos, Vec2 size) {
    // Has to come first: a fade-out still running would make the node inactive again.
    ToDefault();
    GetNode().SetSize(size).SetPosition(atPos).SetActive(true);
    animator->GetNode().SetRotation(kRestingTilt);
    // A butterfly of 100 by 60 averages 80 and gets waves at scale 8.
    wavesVfx->GetNode().SetScale((size.x + size.y) / 2 * kWavesScale);
    wavesVfx->Stop();
    sparksVfx->Stop();
    // Set before the fade, which reads its start value when it first moves.
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, kAppearTime);
}

void ButterflyAnimComponent::Hide() {
    FadeOut(kHideTime);
}

void ButterflyAnimComponent::FlyAway() {
    const Vec2 size = GetNode().Size();
    Move(GetNode().Position() + Vec2{-size.x, size.y}, nullptr);
    // Lasts as long as the flight, so it is gone just as it arrives.
    FadeOut(kFlightTime);
}

void ButterflyAnimComponent::MoveToCell(Vec2 toPos, Action onComplete) {
    Move(toPos, [this, onComplete = std::move(onComplete)] {
        animator->SetFramesPerSecond(wingBeat * kRestingWingBeat);
        tween::Rotate(animator->GetNode(), kRestingTilt, kTurnTime);
        Call(onComplete);
        wavesVfx->Play();
    });
}

void ButterflyAnimComponent::MoveToGift(Vec2 toPos, Action onComplete) {
    Move(toPos, [this, onComplete = std::move(onComplete)] {
        Call(onComplete);
        sparksVfx->Play();
    });
}

void ButterflyAnimComponent::ToDefault() {
    StopMove();
    tween::KillAll(*canvasGroup);
    GetNode().SetActive(false);
}

// The heading is brought to within half a turn either way, as Rotate goes to the exact angle
// however far: -135 less 90 is -225, which becomes 135.
void ButterflyAnimComponent::Move(Vec2 toPos, Action onComplete) {
    StopMove();
    wavesVfx->Stop();
    animator->SetFramesPerSecond(wingBeat);

    // It is drawn with its head up.
    const float heading = std::remainder(AngleOf(toPos - GetNode().Position()) - 90, 360.0f);
    // The turn to the resting tilt may still be running, and tweens do not stop each other.
    tween::KillAll(animator->GetNode());
    tween::Rotate(animator->GetNode(), heading, kTurnTime);
    _moveAnim = tween::Move(GetNode(), toPos, kFlightTime).OnComplete(std::move(onComplete));
}

void ButterflyAnimComponent::FadeOut(float seconds) {
    // A killed tween does not call its completion, so an earlier fade-out cannot hide the node too
    // soon.
    tween::KillAll(*canvasGroup);
    tween::Fade(*canvasGroup, 0, seconds).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace qv::butterfly
