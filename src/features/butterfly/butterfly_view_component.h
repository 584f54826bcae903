/*
 * Declares the component that plays the butterfly's part on screen and reports it back as a
 * ButterflyViewState. Callers drive it through IButterflyViewComponent and can read ViewState() to
 * learn where the show stands. The two ways of catching run through one private flight, and sounds
 * go out through one indexed collection. The widget pointers are public and start null, so they
 * have to be set before calls that use them.
 */
#pragma once

#include "core/dialogs/i_dialog_factory.h"
#include "core/features/butterfly/i_butterfly_view_component.h"
#include "core/online/i_analytics_manager.h"
#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "features/butterfly/butterfly_anim_component.h"
#include "features/butterfly/butterfly_gift_buttons.h"

namespace qv::butterfly {

// Knows nothing of the rules: the level screen tells it what to show.
class ButterflyViewComponent final : public BaseBehaviour, public IButterflyViewComponent {
public:
    ButterflyViewState ViewState() const override { return _viewState; }
    void ShowGiftState(int butterflyId) override;
    void ShowTimerState(int butterflyId) override;
    void ShowButterfly(int butterflyId, Vec2 cellPos, Vec2 cellSize) override;
    void SetNewTargetPoint(Vec2 cellPos) override;
    // Shares FlyIntoGift with CatchImmediately; only the flag differs, false here and true there.
    void Catch(int butterflyId) override { FlyIntoGift(butterflyId, false); }
    void CatchImmediately(int butterflyId) override { FlyIntoGift(butterflyId, true); }
    void CollectGift(int butterflyId, Reward reward, Action onShowReward, Action onHideReward) override;
    void FlyAway() override;
    void Hide() override;
    void ToDefault() override;
    void SetTimerText(std::string text) override { giftTimerComponent->Set(std::move(text)); }
    void OnTimeOut() override;
    // Changes the state and nothing else; it neither moves nor hides a node.
    void OnCanceled() override { _viewState = ButterflyViewState::ButterflyCanceled; }

    CanvasGroup* canvasGroup = nullptr;
    ButterflyGiftButtonComponent* giftReadyComponent = nullptr;
    ButterflyGiftTimerComponent* giftTimerComponent = nullptr;
    VfxBehaviour* sparksVfx = nullptr;
    std::vector<ButterflyAnimComponent*> butterflyAnimComponents;
    SoundCollectionBehaviour* soundComponent = nullptr;

private:
    // The order is the index that Play hands to soundComponent: Butterfly is 0 and FlyAway is 3.
    // Reorder the collection's clips together with these names.
    enum class Sound { Butterfly, Ready, ToGiftBox, FlyAway };

    void AddListeners() override;
    void RemoveListeners() override;
    void FlyIntoGift(int butterflyId, bool isGiftReady);
    void Play(Sound sound) { soundComponent->Play(static_cast<int>(sound)); }

    Service<IDialogFactory> _dialogFactory;
    Service<IAnalyticsManager> _analytics;
    ButterflyAnimComponent* _activeAnim = nullptr;
    ButterflyViewState _viewState = ButterflyViewState::Disabled;
    int _butterflyId = 0;
    bool _isGiftReadyOnArrival = false;
};

// `root` is as large as the canvas.
ButterflyViewComponent& BuildButterflyView(Node& root);

}  // namespace qv::butterfly
