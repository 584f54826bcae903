/*
 * Answers the home screen's buttons, the dialogs' events and the ads. The ways to a level meet in
 * NextLevel, which shows a dialog when no level is left, shows a due interstitial, or hides the
 * screen. Hiding is what asks for the level, so nothing here starts one directly. The interstitial
 * is looked up when the screen opens and shown only when the player leaves.
 */
#include "core/features/explore/i_explore_dialog.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/features/settings/settings_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "game/home/home_screen_component.h"
#include "game/widgets/lobby_actions.h"

namespace qv::game {

namespace {
constexpr double kPauseAfterInterstitial = 0.2;
}

void HomeScreenComponent::AddListeners() {
    scoreComponent->OnClick.Add(this, &HomeScreenComponent::OnScoreButton);
    startLevelBtn->ClickAction.Add(this, &HomeScreenComponent::NextLevel);
    topBarComponent->OnSettingsButtonClick.Add(this, &HomeScreenComponent::OnSettingsButton);
    topBarComponent->OnExploreButtonClick.Add(this, &HomeScreenComponent::OnExploreButton);
    topBarComponent->OnSkinButtonClick.Add(this, &HomeScreenComponent::OnSkinButton);
    _eventDispatcher->AddListener(events::kUiDialogShow, this, &HomeScreenComponent::OnDialogShow);
}

void HomeScreenComponent::RemoveListeners() {
    scoreComponent->OnClick.RemoveAll(this);
    startLevelBtn->ClickAction.RemoveAll(this);
    topBarComponent->OnSettingsButtonClick.RemoveAll(this);
    topBarComponent->OnExploreButtonClick.RemoveAll(this);
    topBarComponent->OnSkinButtonClick.RemoveAll(this);
    // Removal also works when the dispatcher is no longer there.
    if (_eventDispatcher)
        _eventDispatcher->RemoveListener(events::kUiDialogShow, this, &HomeScreenComponent::OnDialogShow);
}

void HomeScreenComponent::OnSettingsButton() {
    if (auto* dialog = _dialogFactory->GetDialog<ISettingsDialog>()) dialog->Show();
}

void HomeScreenComponent::OnSkinButton() {
    if (auto* dialog = _dialogFactory->GetDialog<ICheatsDialog>()) dialog->Show();
}

void HomeScreenComponent::OnExploreButton() {
    auto* dialog = _dialogFactory->GetDialog<IExploreDialog>();
    if (!dialog) return;
    // The intent is read once the dialog has gone, so closing it without one leaves the player at
    // home.
    dialog->OnHideComplete.Add(this, [this, dialog] {
        if (dialog->StartLevelIntent()) NextLevel();
    });
    dialog->Show();
}

void HomeScreenComponent::OnScoreButton() {
    // Without a leaderboard to show, the score works as a second play button.
    if (!TryShowLeaderboard(_featureProvider->LeaderboardController(),
                            _playerDataController->LocalizedLevel()))
        NextLevel();
}

void HomeScreenComponent::OnDialogShow(const DialogEvent& event) {
    // Dialogs that open while the home screen is away are ignored.
    if (container->IsActive()) YieldToDialog(event, *startLevelBtn, Guard([this] { OnStartLevelIntent(); }));
}

void HomeScreenComponent::OnStartLevelIntent() {
    // Hide is refused during a show, so the wish is kept until FinishShow has ended. A second wish
    // replaces the first, and the level starts once.
    if (_isShowHideRunning) {
        _onShowComplete = [this] { NextLevel(); };
    } else {
        NextLevel();
    }
}

void HomeScreenComponent::NextLevel() {
    if (!_playerDataController->GetCurrentTask()) {
        if (auto* dialog = _dialogFactory->GetDialog<INoLevelsDialog>()) dialog->Show();
        return;
    }
    // Asked again, because the player may have bought their way out of ads on this very screen.
    if (_canShowAds && IsInterstitialTime()) {
        // An ad that is not ready does not hold the player up: the failure is reported and the
        // screen hides as usual.
        if (_interstitial && _interstitial->IsReady()) return ShowInterstitial();
        InterstitialFailAnalytics();
    }
    Hide();
}

bool HomeScreenComponent::IsInterstitialTime() const {
    return _adsManager && _adsManager->IsInterstitialTime(_playerDataController->LocalizedLevel());
}

void HomeScreenComponent::CheckInterstitial() {
    _canShowAds = IsInterstitialTime();
    if (!_canShowAds) return;
    _interstitial = _adsManager->GetInterstitial(AdsPlacementType::AdsOnHome);
    // Loading begins at opening, to give the ad time to be ready when the player presses play.
    if (_interstitial && !_interstitial->IsReady()) _interstitial->Preload();
}

void HomeScreenComponent::ShowInterstitial() {
    SetInputEnable(false);
    // Both handlers are in place before Show, so even an immediate failure is heard.
    _interstitial->OnClosed.Add(this, &HomeScreenComponent::OnInterstitialClose);
    _interstitial->OnFailed.Add(this, &HomeScreenComponent::OnInterstitialFailed);
    _interstitial->Show();
}

void HomeScreenComponent::OnInterstitialClose() {
    if (_analytics) _analytics->InterstitialSuccess();
    HideAfterInterstitial();
}

void HomeScreenComponent::OnInterstitialFailed() {
    InterstitialFailAnalytics();
    HideAfterInterstitial();
}

void HomeScreenComponent::InterstitialFailAnalytics() {
    // After a failed show the time is asked again, so a failure counts only while an ad is still
    // due.
    if (_analytics && IsInterstitialTime()) _analytics->InterstitialFail();
}

void HomeScreenComponent::HideAfterInterstitial() {
    _interstitial->ResetSubscriptions();
    _interstitial->Preload();
    // Input has been off since ShowInterstitial and stays off through this pause.
    CallAfter(*this, kPauseAfterInterstitial, [this] { Hide(); });
}

}  // namespace qv::game
