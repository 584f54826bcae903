/*
 * Plays a gift box through its stages: a closed box at rest, a move forward that doubles its size,
 * a turning lid, then a reward badge that grows as the box fades. Opening remembers the badge it
 * found, and claiming or increasing the reward acts on that one, so both do nothing until an
 * opening has found a badge. Reset brings the closed box back and runs on enabling and before each
 * move.
 */
#include "game/widgets/gift_box_component.h"

#include <algorithm>

#include "core/sound/sound_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "game/widgets/reward_component.h"

namespace qv::game {

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kLidAngle = 110;

enum SoundEntry { kLanded, kOpened };

}  // namespace

void BoxComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    ToDefault();
}

void BoxComponent::ToDefault() {
    tween::KillAll(*capTr);
    capTr->SetRotation(0);
}

Routine BoxComponent::WaitOpen() {
    ToDefault();
    co_await tween::Rotate(*capTr, kLidAngle, kStepSeconds);
}

void GiftBoxComponent::OnEnable() {
    ContainerComponent::OnEnable();
    Reset();
}

void GiftBoxComponent::Reset() {
    // Stopped first: a reveal still in its 0.4-second wait would go on to fade the restored box
    // and show a badge.
    _reveal.Stop();
    tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(1);
    container->SetActive(true).SetLocalPosition({});
    giftObj->SetScale(1);
    // Look 0 is a fallback for when none is set, so a look picked earlier survives a reset. SetId
    // may find no match, hence the second check below.
    if (!_currentBox) SetId(0);
    if (_currentBox) _currentBox->ToDefault();
    for (IRewardComponent* badge : rewardComponent) badge->Hide();
    starsVfx->Stop();
}

void GiftBoxComponent::SetId(int id) {
    for (IBoxComponent* box : boxComponents) {
        if (box->Id() == id) {
            _currentBox = box;
            box->ToDefault();
            box->ShowImmediately();
        } else {
            box->HideImmediately();
        }
    }
}

void GiftBoxComponent::MoveTo(Vec2 toPos, Action callback) {
    Reset();
    // The callback comes after 1.5 seconds: half a second at rest, half on the way, and half
    // growing to double size while the box wobbles.
    Sequence(*this)
        .AppendInterval(kStepSeconds)
        .Append(tween::Move(*container, toPos, kStepSeconds))
        .AppendCallback([this] { soundCollection->Play(kLanded); })
        .Append(tween::Scale(*giftObj, 2, kStepSeconds).SetEase(Ease::OutBack))
        .Join(tween::PunchRotation(giftObj->SetRotation(0), 9, kStepSeconds))
        .OnComplete(std::move(callback));
}

Routine GiftBoxComponent::WaitMoveTo(Vec2 toPos) {
    // Capturing by reference works because toPos lives in this routine's frame, which lasts until
    // the await is over.
    co_await WaitCallback([&](Action done) { MoveTo(toPos, std::move(done)); });
}

void GiftBoxComponent::Open(Reward reward, Action callback) {
    StartRoutine(OpenThen(reward, std::move(callback)));
}

Routine GiftBoxComponent::OpenThen(Reward reward, Action callback) {
    co_await WaitOpen(reward);
    Call(callback);
}

Routine GiftBoxComponent::WaitOpen(Reward reward) {
    // Runs beside the lid, not before it. The lid takes 0.5 seconds and the badge starts at 0.4,
    // so this routine ends while the badge is still growing. The handle lets Reset stop it.
    _reveal = StartRoutine(Reveal(reward));
    soundCollection->Play(kOpened);
    if (reward.type == RewardType::Coins) starsVfx->Play();
    if (_currentBox) {
        co_await _currentBox->WaitOpen();
    } else {
        co_await NextFrame();
    }
}

Routine GiftBoxComponent::Reveal(Reward reward) {
    const auto badge = std::ranges::find(rewardComponent, reward.type, &IRewardComponent::Type);
    _currentReward = badge == rewardComponent.end() ? nullptr : *badge;
    if (!_currentReward) co_return;
    co_await WaitSeconds(0.4);
    // The fade waits 0.25 seconds and lasts 0.25, so the box is gone at 0.4 + 0.5 = 0.9 seconds,
    // just as the badge reaches full size.
    Hide();
    co_await (*badge)->WaitShow(reward.amount);
}

Tween GiftBoxComponent::FadeOut() {
    return tween::Fade(*canvasGroup, 0, 0.25f).SetDelay(0.25f);
}

void GiftBoxComponent::Hide(Action callback) {
    FadeOut().OnComplete(std::move(callback));
}

Routine GiftBoxComponent::WaitHide() {
    co_await FadeOut();
}

Routine GiftBoxComponent::WaitClaimReward(ICoinsUiComponent* coinsUi) {
    if (_currentReward) co_await _currentReward->WaitVfx(coinsUi);
}

void GiftBoxComponent::IncreaseReward(int amount) {
    if (_currentReward) _currentReward->IncreaseReward(amount);
}

}  // namespace qv::game
