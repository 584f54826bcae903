#pragma once

#include <vector>

#include "core/components/container_component.h"
#include "core/view/i_gift_box_component.h"
#include "engine/tween/tween.h"

namespace qv {
class CanvasGroup;
class ISoundCollectionComponent;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

class IRewardComponent;

// One look of a gift box.
class IBoxComponent : public virtual IBaseBehaviour {
public:
    virtual int Id() const = 0;
    virtual Routine WaitOpen() = 0;

    // Puts the lid back on.
    virtual void ToDefault() = 0;
};

class BoxComponent final : public BaseBehaviour, public IBoxComponent {
public:
    int Id() const override { return id; }
    Routine WaitOpen() override;
    void ToDefault() override;

    int id = 0;
    Node* capTr = nullptr;

protected:
    void OnEnable() override;
};

class GiftBoxComponent final : public ContainerComponent, public IGiftBoxComponent {
public:
    void SetId(int id) override;
    void MoveTo(Vec2 toPos, Action callback) override;
    Routine WaitMoveTo(Vec2 toPos) override;
    void Open(Reward reward, Action callback) override;
    Routine WaitOpen(Reward reward) override;
    void Hide(Action callback = nullptr) override;
    Routine WaitHide() override;
    Routine WaitClaimReward(ICoinsUiComponent* coinsUi) override;
    void IncreaseReward(int amount) override;

    CanvasGroup* canvasGroup = nullptr;
    Node* giftObj = nullptr;
    ParticleSystem* starsVfx = nullptr;
    ISoundCollectionComponent* soundCollection = nullptr;
    std::vector<IBoxComponent*> boxComponents;
    std::vector<IRewardComponent*> rewardComponent;

protected:
    void OnEnable() override;

private:
    void Reset();
    Tween FadeOut();
    Routine Reveal(Reward reward);
    Routine OpenThen(Reward reward, Action callback);

    IBoxComponent* _currentBox = nullptr;
    IRewardComponent* _currentReward = nullptr;
    RoutineHandle _reveal;
};

// With every look of the kit and a badge for each type of reward. The node needs a fixed, square size,
// which is the closed box at rest; the badge is the same size whatever that is.
GiftBoxComponent& BuildGiftBox(Node& root);

}  // namespace qv::game
