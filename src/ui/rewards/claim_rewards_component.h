#pragma once

#include "ui/rewards/reward_components.h"

namespace qv {

class ParticleSystem;

class ClaimRewardsComponent final : public ContainerComponent, public IClaimRewardsComponent {
public:
    IClaimRewardsComponent& SetRewards(const RewardsPack& rewardsPack) override;
    IClaimRewardsComponent& SetShowRewardDuration(float value) override;
    IClaimRewardsComponent& SetGiftboxEnable(bool value) override;
    IClaimRewardsComponent& SetHideOnShowComplete(bool value) override;
    IClaimRewardsComponent& DoOnShowRewards(Action action) override;
    IClaimRewardsComponent& DoOnShowComplete(Action action) override;
    IClaimRewardsComponent& DoOnHideComplete(Action action) override;
    void Show() override;
    void Hide() override;

    CanvasGroup* rewardsCanvasGroup = nullptr;
    CanvasGroup* giftboxCanvasGroup = nullptr;
    SoundCollectionBehaviour* soundComponent = nullptr;
    std::vector<RewardComponentUI*> rewardComponents;  // a slot for each type, in the row's order
    std::vector<RewardBoxComponentUI*> giftboxComponents;
    std::vector<ParticleSystem*> vfxComponents;

private:
    Routine Reveal();

    std::vector<RewardComponentUI*> _rewardComponents;
    IRewardBoxComponentUI* _giftboxComponent = nullptr;
    float _showRewardDuration = 1.5f;
    bool _isGiftboxEnable = false;
    bool _isHideOnShowComplete = false;
    Action _onShowRewards;
    Action _onShowComplete;
    Action _onHideComplete;
};

// The rewards stand in a row in the middle of `root`, which has no backdrop of its own. A pack with an id
// from 0 to 7 comes in the kit's gift box of that look.
ClaimRewardsComponent& BuildClaimRewards(Node& root);

}  // namespace qv
