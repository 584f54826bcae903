#pragma once

#include "core/rewards/reward.h"
#include "core/view/anim_behaviour.h"

namespace qv {

// One reward: an icon and an amount.
class IRewardComponentUI : public virtual IBaseBehaviour {
public:
    virtual Vec2 PositionOnCanvas() const = 0;
    virtual qv::RewardType RewardType() const = 0;
    virtual void SetText(const std::string& text) = 0;

    // Fades in where it stands, or flies there from a point on the canvas.
    virtual void Show(Action onComplete = nullptr) = 0;
    virtual void Show(Vec2 fromPos, Action onComplete) = 0;
    virtual void Hide(Action onComplete = nullptr) = 0;

    // Keeps its place but shows nothing.
    virtual void DisableContainer() = 0;
};

// The gift box that opens before a pack's rewards fly out of it.
class IRewardBoxComponentUI {
public:
    virtual ~IRewardBoxComponentUI() = default;
    virtual int Id() const = 0;
    virtual Vec2 RewardsShowPosition() const = 0;
    virtual Routine WaitShow() = 0;
    virtual void Hide() = 0;
};

// Reveals a pack's rewards; it pays nothing. The values last from one reveal to the next, the callbacks
// run once.
class IClaimRewardsComponent {
public:
    virtual ~IClaimRewardsComponent() = default;
    virtual IClaimRewardsComponent& SetRewards(const RewardsPack& rewardsPack) = 0;
    virtual IClaimRewardsComponent& SetShowRewardDuration(float value) = 0;
    virtual IClaimRewardsComponent& SetGiftboxEnable(bool value) = 0;
    virtual IClaimRewardsComponent& SetHideOnShowComplete(bool value) = 0;
    virtual IClaimRewardsComponent& DoOnShowRewards(Action action) = 0;
    virtual IClaimRewardsComponent& DoOnShowComplete(Action action) = 0;
    virtual IClaimRewardsComponent& DoOnHideComplete(Action action) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A bubble that tells for a moment what a gift holds.
class IGiftInfoComponent {
public:
    virtual ~IGiftInfoComponent() = default;
    virtual IGiftInfoComponent& SetRewards(const std::vector<Reward>& rewards) = 0;

    // Where its pointer's tip goes, on the canvas.
    virtual IGiftInfoComponent& SetPosition(Vec2 pos) = 0;
    virtual void Show() = 0;
};

// One item of a store pack. Its positions are local.
class IPackItemComponent : public virtual IAnimComponent {
public:
    using IAnimComponent::Show;

    virtual void Set(int amount) = 0;
    virtual void Show(Vec2 fromPos, Vec2 toPos) = 0;
    virtual void SetPosition(Vec2 pos) = 0;
};

}  // namespace qv
