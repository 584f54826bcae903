#pragma once

#include "core/components/container_component.h"
#include "core/rewards/reward.h"

namespace qv {
class CanvasGroup;
class ICoinsUiComponent;
class ITextFieldComponent;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

// What jumps out of a gift box: the picture of one type of reward, with its amount.
class IRewardComponent : public virtual IBaseBehaviour {
public:
    virtual RewardType Type() const = 0;
    virtual Routine WaitShow(int amount) = 0;

    // Bursts, sends coins to the counter if it is coins, and fades away.
    virtual Routine WaitVfx(ICoinsUiComponent* coinsUi) = 0;
    virtual void Hide() = 0;

    // Adds to the amount given to WaitShow, not to an earlier increase.
    virtual void IncreaseReward(int amount) = 0;
};

class RewardComponent final : public ContainerComponent, public IRewardComponent {
public:
    RewardType Type() const override { return type; }
    Routine WaitShow(int amount) override;
    Routine WaitVfx(ICoinsUiComponent* coinsUi) override;
    void Hide() override { SetActive(false); }
    void IncreaseReward(int amount) override;

    RewardType type = RewardType::Coins;
    CanvasGroup* canvasGroup = nullptr;
    Node* pivotTr = nullptr;  // where coins start from
    Node* amountTr = nullptr;
    ITextFieldComponent* amountTf = nullptr;
    ParticleSystem* collectVfx = nullptr;

private:
    int _amount = 0;
};

}  // namespace qv::game
