/*
 * Declares the home screen, which is at once a screen to show and hide, a container with
 * listeners, and a visitor that sets up the coins display. The layout code fills the public
 * pointers, while the services are the component's own. Its two source files meet in the private
 * state at the end: the show routines look up the ad and run the kept wish, and the button
 * handlers show the ad and store the wish.
 */
#pragma once

#include "core/ads/i_ads_manager.h"
#include "core/components/container_component.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/i_feature_provider.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/main_scene_context.h"
#include "core/screens/i_home_screen_component.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_coins_ui.h"
#include "core/view/i_top_bar_component.h"
#include "core/view/sortable_ui_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "game/widgets/feature_buttons.h"
#include "game/widgets/progress_component.h"
#include "game/widgets/score_component.h"

namespace qv {
class IAnalyticsManager;
}

namespace qv::game {

// Each time it opens it runs the due pop-ups one after another, and takes input only after the last.
// How it comes and goes is in home_screen_component.cpp; what its buttons do, in home_screen_actions.cpp.
class HomeScreenComponent final : public ContainerComponent,
                                  public IHomeScreenComponent,
                                  public ICoinsUiVisitor {
public:
    void ShowOnLaunch(std::optional<ConcreteCrossword> task, float activationDelay) override;
    void Show(std::optional<ConcreteCrossword> task) override;
    // A hide that runs ends by asking for a level, and the callback comes after that request.
    void Hide(Action callback = nullptr) override;

    int SortingOrder() const override { return sortableUiComponent->SortingOrder(); }
    void Configure() override;
    void OnCoinsUiUpdate() override;

    // These pointers are used without null tests, so they must all be set before the listeners are
    // added or the screen is shown.
    CanvasGroup* canvasGroup = nullptr;
    ISortableUiContainer* sortableUiComponent = nullptr;
    ITopBarComponent* topBarComponent = nullptr;
    IAnimComponent* logoAnimComponent = nullptr;
    IScoreComponent* scoreComponent = nullptr;
    IProgressComponent* progressComponent = nullptr;
    IButtonComponent* startLevelBtn = nullptr;
    ITextFieldComponent* nextLevelTf = nullptr;
    FeatureButtons featureButtons;
    ISoundComponent* backgroundSoundComponent = nullptr;
    ISoundCollectionComponent* soundComponent = nullptr;

private:
    // The routines take their parameters by value, because they go on after the caller has
    // returned and a reference could dangle after the first wait.
    Routine RunShowOnLaunch(std::optional<ConcreteCrossword> task, float activationDelay);
    Routine RunShow(std::optional<ConcreteCrossword> task);
    Routine RunHide(Action callback);
    void BeginShow();
    void ShowProgress(std::optional<ConcreteCrossword> task);
    Routine FinishShow();
    Routine WaitPopupQueue();

    void SetInputEnable(bool value);
    void RegisterCoinsMaster();
    void UnregisterCoinsMaster();
    void OnSortingOrderChanged();
    // Also false when there is no coins display, so callers need no test of their own.
    bool IsCoinsMaster() const { return _coinsUi && _coinsUi->IsCurrentMaster(this); }

    void AddListeners() override;
    void RemoveListeners() override;
    void OnSettingsButton();
    void OnExploreButton();
    void OnSkinButton();
    void OnScoreButton();
    void OnDialogShow(const DialogEvent& event);
    void OnStartLevelIntent();
    void NextLevel();

    bool IsInterstitialTime() const;
    void CheckInterstitial();
    void ShowInterstitial();
    void OnInterstitialClose();
    void OnInterstitialFailed();
    void InterstitialFailAnalytics();
    void HideAfterInterstitial();

    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IDialogFactory> _dialogFactory;
    Service<IAdsManager> _adsManager;
    Service<IAnalyticsManager> _analytics;
    Service<IFeatureProvider> _featureProvider;
    ScenePart<ICoinsUiComponent> _coinsUi;

    // Kept from one visit to the next. Whether it may be used is told by _canShowAds, which is set
    // afresh at each opening.
    IInterstitial* _interstitial = nullptr;
    bool _canShowAds = false;
    // Set from the start of a show until input is back, and throughout a hide.
    bool _isShowHideRunning = false;
    // A wish to play that came during a show; run once at its end, and discarded by a hide.
    Action _onShowComplete;
};

}  // namespace qv::game
