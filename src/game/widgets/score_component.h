#pragma once

#include "core/components/container_component.h"
#include "core/happiness/happiness.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace qv {
class IButtonComponent;
class ISoundComponent;
class ITextFieldComponent;
class ParticleSystem;
}  // namespace qv

namespace qv::game {

// The happiness score: a heart that can be pressed, beside a number.
class IScoreComponent : public virtual IBaseBehaviour {
public:
    Signal<> OnClick;

    virtual void Show(int score, Action callback = nullptr) = 0;
    virtual Routine WaitShow(int score) = 0;

    // Counts from the start points up to the total.
    virtual Routine WaitHappiness(Happiness happiness) = 0;

    virtual void Hide() = 0;
    virtual Routine WaitHide() = 0;
};

class ScoreComponent final : public ContainerComponent, public IScoreComponent {
public:
    void Show(int score, Action callback = nullptr) override;
    Routine WaitShow(int score) override;
    Routine WaitHappiness(Happiness happiness) override;
    void Hide() override;
    void HideImmediately() override { SetActive(false); }
    Routine WaitHide() override;

    Node* bgImg = nullptr;
    ITextFieldComponent* scoreTf = nullptr;
    IButtonComponent* heartBtn = nullptr;
    Node* heartTr = nullptr;
    ParticleSystem* heartWavesVfx = nullptr;
    ParticleSystem* heartsVfx = nullptr;  // rise while the score counts up
    ISoundComponent* increaseScoreSound = nullptr;

protected:
    void OnDisable() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void PulseHeart();
    void OnHeartClick() { OnClick.Invoke(); }

    Tween _animation;
};

// Hidden until it is shown. The node should have this size; its heart button is named "Heart".
inline constexpr Vec2 kScoreSize{380, 130};
ScoreComponent& BuildScore(Node& root);

}  // namespace qv::game
