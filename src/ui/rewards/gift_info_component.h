#pragma once

#include "core/rewards/reward_views.h"
#include "core/view/text_field_behaviour.h"

namespace qv {

class GiftInfoComponent final : public BaseBehaviour, public IGiftInfoComponent {
public:
    IGiftInfoComponent& SetRewards(const std::vector<Reward>& rewards) override;
    IGiftInfoComponent& SetPosition(Vec2 pos) override;
    void Show() override;

    Node* state01Obj = nullptr;  // coins and the three hints
    TextFieldBehaviour* coins01Tf = nullptr;
    TextFieldBehaviour* rndLetterTf = nullptr;
    TextFieldBehaviour* magnifierTf = nullptr;
    TextFieldBehaviour* flowerTf = nullptr;
    Node* state02Obj = nullptr;  // coins only
    TextFieldBehaviour* coins02Tf = nullptr;

private:
    void OnDisable() override;
    Routine Pop();
    void StopAnimation();
    void KeepOnScreen(Node& bubble) const;

    std::size_t _rewardCount = 0;
    RoutineHandle _animation;
};

// Hidden until Show. The bubble shifts sideways to stay on the play column.
GiftInfoComponent& BuildGiftInfo(Node& root);

}  // namespace qv
