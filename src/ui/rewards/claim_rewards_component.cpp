/*
 * Plays the reveal of a reward pack: an optional gift box, a fade-in, the items, the effects, a
 * pause and an optional fade-out. SetRewards has to run before Show, because Reveal works on the
 * box and the slots that it picked. The setters just store values and return the object for
 * chaining.
 */
#include "ui/rewards/claim_rewards_component.h"

#include "engine/effects/particle_system.h"

namespace qv {

namespace {

constexpr float kFadeTime = 0.25f;
constexpr double kFlyInterval = 0.1;

}  // namespace

IClaimRewardsComponent& ClaimRewardsComponent::SetRewards(const RewardsPack& rewardsPack) {
    PackOnShow shown = SetUpPack(rewardsPack, giftboxComponents, rewardComponents);
    _giftboxComponent = shown.box;
    _rewardComponents = std::move(shown.items);
    return *this;
}

IClaimRewardsComponent& ClaimRewardsComponent::SetShowRewardDuration(float value) {
    _showRewardDuration = value;
    return *this;
}

IClaimRewardsComponent& ClaimRewardsComponent::SetGiftboxEnable(bool value) {
    _isGiftboxEnable = value;
    return *this;
}

IClaimRewardsComponent& ClaimRewardsComponent::SetHideOnShowComplete(bool value) {
    _isHideOnShowComplete = value;
    return *this;
}

IClaimRewardsComponent& ClaimRewardsComponent::DoOnShowRewards(Action action) {
    _onShowRewards = std::move(action);
    return *this;
}

IClaimRewardsComponent& ClaimRewardsComponent::DoOnShowComplete(Action action) {
    _onShowComplete = std::move(action);
    return *this;
}

IClaimRewardsComponent& ClaimRewardsComponent::DoOnHideComplete(Action action) {
    _onHideComplete = std::move(action);
    return *this;
}

void ClaimRewardsComponent::Show() {
    StartRoutine(Reveal());
}

Routine ClaimRewardsComponent::Reveal() {
    // Null both when the box is switched off and when no box has the pack's id; the items then
    // appear in place, without a flight.
    IRewardBoxComponentUI* box = _isGiftboxEnable ? _giftboxComponent : nullptr;
    rewardsCanvasGroup->SetAlpha(0);
    container->SetActive(true);
    giftboxCanvasGroup->SetAlpha(box ? 1 : 0);
    if (box) co_await box->WaitShow();
    co_await tween::Fade(*rewardsCanvasGroup, 1, kFadeTime);

    soundComponent->Play(0);
    // The exchange empties the field before the call, so the action runs once and may itself
    // register a new one for the next Show.
    Call(std::exchange(_onShowRewards, nullptr));
    // The loop walks a copy because it suspends between items, and a SetRewards during such a wait
    // would replace the member vector.
    for (IRewardComponentUI* item : std::vector(_rewardComponents)) {
        if (box) {
            item->Show(box->RewardsShowPosition(), nullptr);
            // A flight lasts 0.25 s and the next one starts after 0.1 s, so neighbouring items
            // overlap in the air.
            co_await WaitSeconds(kFlyInterval);
        } else {
            item->Show();
        }
    }
    for (ParticleSystem* effect : vfxComponents) effect->Play();

    co_await WaitSeconds(_showRewardDuration);
    Call(std::exchange(_onShowComplete, nullptr));
    if (_isHideOnShowComplete) Hide();
}

void ClaimRewardsComponent::Hide() {
    if (_isGiftboxEnable && _giftboxComponent) _giftboxComponent->Hide();
    giftboxCanvasGroup->SetAlpha(0);
    tween::Fade(*rewardsCanvasGroup, 0, kFadeTime).OnComplete([this] {
        // The container must stay active until the fade is over, or the rewards would vanish at
        // once.
        container->SetActive(false);
        Call(std::exchange(_onHideComplete, nullptr));
    });
}

}  // namespace qv
