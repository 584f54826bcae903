#pragma once

#include "core/components/component_interfaces.h"
#include "core/rewards/reward.h"
#include "engine/scene/node.h"

namespace qv {

class ICoinsUiComponent;

// A present that travels across the screen, opens and hands over a reward. It only shows the reward:
// crediting it is the caller's business.
class IGiftBoxComponent : public virtual IBaseBehaviour {
public:
    // Chooses the look; 0 is the default one.
    virtual void SetId(int id) = 0;

    // From its resting place, closed, to a canvas position, where it grows to twice its size.
    virtual void MoveTo(Vec2 toPos, Action callback) = 0;
    virtual Routine WaitMoveTo(Vec2 toPos) = 0;

    // Over once the lid is open; the reward's badge is still on its way up then.
    virtual void Open(Reward reward, Action callback) = 0;
    virtual Routine WaitOpen(Reward reward) = 0;

    // Fades the box, but not the badge.
    virtual void Hide(Action callback = nullptr) = 0;
    virtual Routine WaitHide() = 0;

    // The badge bursts and goes; coins fly to the counter, if there is one.
    virtual Routine WaitClaimReward(ICoinsUiComponent* coinsUi) = 0;

    // Shows the opened amount plus this one.
    virtual void IncreaseReward(int amount) = 0;
};

}  // namespace qv
