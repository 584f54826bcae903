#pragma once

#include "core/components/container_component.h"
#include "core/rewards/reward.h"

namespace qv {
class CanvasGroup;
class ICoinsUiComponent;
class IGiftBoxComponent;
class ISoundCollectionComponent;
class ITextFieldComponent;
class ParticleSystem;
class ProgressBar;
}  // namespace qv

namespace qv::game {

// How many levels of the chapter are done, with the chapter's gift waiting at the end of the bar. It only
// shows rewards; the coins counter may be null.
class IProgressComponent : public virtual IBaseBehaviour {
public:
    virtual void Show(int current, int max) = 0;
    virtual Routine WaitShow(int current, int max) = 0;
    virtual Routine WaitProgress(int from, int to, int max) = 0;

    // The bar fades; the gift comes forward and opens.
    virtual Routine WaitShowChapterReward(Reward reward) = 0;
    virtual Routine WaitClaimChapterReward(ICoinsUiComponent* coinsUi) = 0;
    virtual Routine WaitClaimLevelReward(ICoinsUiComponent* coinsUi) = 0;
    virtual void HideReward() = 0;
    virtual void IncreaseReward(int amount) = 0;

    virtual void Hide() = 0;
    virtual Routine WaitHide() = 0;

    // Names the chapter above the bar; until then there is no caption.
    virtual void SetChapter(int chapterId) = 0;
};

class ProgressComponent final : public ContainerComponent, public IProgressComponent {
public:
    void Show(int current, int max) override;
    Routine WaitShow(int current, int max) override;
    Routine WaitProgress(int from, int to, int max) override;
    Routine WaitShowChapterReward(Reward reward) override;
    Routine WaitClaimChapterReward(ICoinsUiComponent* coinsUi) override;
    Routine WaitClaimLevelReward(ICoinsUiComponent* coinsUi) override;
    void HideReward() override;
    void IncreaseReward(int amount) override;
    void Hide() override { SetActive(false); }
    void HideImmediately() override { SetActive(false); }
    Routine WaitHide() override;
    void SetChapter(int chapterId) override;

    CanvasGroup* canvasGroup = nullptr;
    Node* pivotTr = nullptr;  // where the gift opens
    Node* coinsPivotTr = nullptr;
    ProgressBar* progressImg = nullptr;
    ParticleSystem* stepVfx = nullptr;  // at the tip of the fill
    ITextFieldComponent* progressTf = nullptr;
    Node* captionTr = nullptr;
    ITextFieldComponent* chapterTf = nullptr;
    IGiftBoxComponent* giftBoxComponent = nullptr;
    ISoundCollectionComponent* soundCollection = nullptr;

protected:
    void OnEnable() override;

private:
    void ShowCount(int current, int max);
};

// Hidden until it is shown. The node should have this size, which takes in the caption and the gift.
inline constexpr Vec2 kProgressSize{680, 170};
ProgressComponent& BuildProgress(Node& root);

}  // namespace qv::game
