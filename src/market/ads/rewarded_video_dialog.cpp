/*
 * Takes the player from an offer of coins through a video to the payment, as a chain of states.
 * The watch button leads to the video, by way of a spinner if it is not ready yet. The outcome is
 * the success window, the fail window with its retry, or a plain close when no reward was earned.
 * Between steps _state is None, and the handlers and Hide test it, so late clicks do nothing. Set
 * must come before Show, for it fetches the video unit.
 */
#include "market/ads/rewarded_video_dialog.h"

#include "core/features/notices/notice_dialogs.h"
#include "core/player/i_player_data_controller.h"

namespace qv::market {

namespace {
constexpr float kTimeOut = 5;
}

void RewardedVideoDialog::AddListeners() {
    VideoDialog::AddListeners();
    getCoinsBtn->ClickAction.Add(this, &RewardedVideoDialog::OnGetCoinsButton);
    collectBtn->ClickAction.Add(this, [this] {
        if (_state == State::Success) Hide();
    });
    sortableUiComponent->OnSortingOrderChanged.Add(this, &RewardedVideoDialog::OnSortingOrderChanged);
}

void RewardedVideoDialog::RemoveListeners() {
    VideoDialog::RemoveListeners();
    getCoinsBtn->ClickAction.RemoveAll(this);
    // The handler was added as a lambda, which cannot be named again, so it is removed by its
    // owner.
    collectBtn->ClickAction.RemoveAll(this);
    sortableUiComponent->OnSortingOrderChanged.RemoveAll(this);
}

IRewardedVideoDialog* RewardedVideoDialog::Set(int reward, AdsPlacementType placementType) {
    if (IsOpened()) return this;
    _rewardedVideo = _adsManager->GetRewardedVideo(placementType);
    _placement = placementType;
    _reward = reward;
    for (TextFieldBehaviour* text : rewardsAmountTf) text->Apply(ValueParam(reward));
    return this;
}

void RewardedVideoDialog::Show() {
    if (CanShow()) StartRoutine(Open());
}

Routine RewardedVideoDialog::Open() {
    requestWindow->HideImmediately();
    successWindow->HideImmediately();
    co_await Appear();
    requestWindow->Show();
    PlaySound(Sound::Show);
    co_await backgroundComponent->WaitShow();
    _isShowHideRunning = false;
    // The handlers run while _state is still None, so a Hide() from one of them is ignored.
    OnShowComplete.InvokeOnce();
    _state = State::Request;
    SetInput(true);
}

void RewardedVideoDialog::OnGetCoinsButton() {
    // A button clicks only once its punch has ended, by when the close button may have clicked too.
    if (_state != State::Request) return;
    SetInput(false);
    if (_analyticsManager) _analyticsManager->RewardedVideoRequest(_placement);
    if (!_adsManager->IsNetworkEnable()) {
        // The notice waits until this dialog has gone. _state is still Request here, so the Hide()
        // below takes effect.
        OnHideComplete.Add(this, [this] {
            if (auto* dialog = _dialogFactory->GetDialog<INoInternetDialog>()) dialog->Show();
        });
        return Hide();
    }
    _rewardedVideo->IsReady() ? OnVideoLoaded() : ShowProgressState();
}

void RewardedVideoDialog::OnRetryButton() {
    if (_state == State::LoadFail) ShowProgressState();
}

void RewardedVideoDialog::ShowProgressState() {
    SetInput(false);
    // The earlier state is kept for the time-out, which treats a first try and a retry
    // differently. None keeps Hide() from cutting in until the spinner is up.
    const State previous = std::exchange(_state, State::None);
    awaitComponent->ShowAndRunTimer(
        kTimeOut, [this] { OnSpinnerShown(); }, [this, previous] { OnTimeOut(previous); });
}

void RewardedVideoDialog::OnSpinnerShown() {
    _state = State::Await;
    const Action play = [this] { awaitComponent->Stop([this] { OnVideoLoaded(); }); };
    // The video may have become ready while the spinner was appearing, in which case there is
    // nothing to wait for.
    if (_rewardedVideo->IsReady()) return play();
    AwaitVideo(play, [this] { awaitComponent->Stop([this] { ShowFailState(); }); });
}

void RewardedVideoDialog::OnTimeOut(State previous) {
    // Drops the load callbacks, so that a late answer cannot start a video after the time-out.
    _rewardedVideo->ResetSubscriptions();
    // A retry that times out closes the dialog; a first try leads to the fail window. Either way
    // the failure is reported once, in the second case by ShowFailState.
    if (previous == State::LoadFail) {
        ReportFail();
        Hide();
    } else {
        HideWindow(*requestWindow, [this] { ShowFailState(); });
    }
}

void RewardedVideoDialog::OnVideoLoaded() {
    _state = State::None;
    // An active request window means a first try, otherwise it is a retry from the fail window.
    // The video starts once that window is hidden, or at once if neither is active.
    AnimBehaviour& window = requestWindow->IsActive() ? *requestWindow : *failWindow;
    window.IsActive() ? HideWindow(window, [this] { PlayVideo(); }) : PlayVideo();
}

void RewardedVideoDialog::OnFailToShow() {
    CallAfter(*this, kPauseAfterVideo, [this] { ShowFailState(); });
}

void RewardedVideoDialog::OnVideoClosed() {
    if (_rewardedVideo->IsWatched()) return ShowSuccessState();
    // Set before the pause, because Hide() does nothing while _state is None.
    _state = State::WatchFail;
    CallAfter(*this, kPauseAfterVideo, [this] { Hide(); });
}

void RewardedVideoDialog::ShowFailState() {
    ReportFail();
    _state = State::None;
    awaitComponent->HideImmediately();
    // Put away at once, so that after a failed retry the window is shown anew.
    failWindow->HideImmediately();
    const Action show = [this] { ShowWindow(*failWindow, Sound::Fail, State::LoadFail); };
    requestWindow->IsActive() ? HideWindow(*requestWindow, show) : show();
}

void RewardedVideoDialog::ShowSuccessState() {
    if (_analyticsManager) _analyticsManager->RewardedVideoSuccess(_placement);
    // Paid before the window opens. The collect button only starts the flight of the coins and the
    // closing.
    _playerDataController->CollectCoins(_reward, true);
    ShowWindow(*successWindow, Sound::Success, State::Success);
}

void RewardedVideoDialog::ShowWindow(AnimBehaviour& window, Sound sound, State state) {
    // Input and state wait for the window to report back, so it cannot be closed while it is still
    // appearing.
    window.Show([this, state] {
        SetInput(true);
        _state = state;
    });
    PlaySound(sound);
}

void RewardedVideoDialog::Hide() {
    if (_state == State::None) return;
    SetInput(false);
    // Read and cleared in one step, so a second Hide() during the closing returns at the test
    // above.
    const State state = std::exchange(_state, State::None);
    const Action end = [this] { OnHideCallback(); };
    if (state == State::Success) {
        StartRoutine(CollectAndHide());
    } else if (state == State::WatchFail) {
        // No window is open after an unrewarded video, so only the backdrop has to go.
        backgroundComponent->Hide(end);
    } else {
        // Reached from Request, Await or LoadFail. A video that loads later must find no callback
        // that would play it in a closed dialog.
        _rewardedVideo->ResetSubscriptions();
        awaitComponent->HideImmediately();
        backgroundComponent->Hide();
        HideWindow(requestWindow->IsActive() ? *requestWindow : *failWindow, end);
    }
}

Routine RewardedVideoDialog::CollectAndHide() {
    if (_coinsUi) {
        _coinsUi->Register(this);
        co_await WaitCallback(
            [this](Action done) { _coinsUi->ClaimCoins(_reward, coinsPivotTr->Position(), done); });
    }
    backgroundComponent->Hide();
    // The counter is released only when the window has gone, and OnHideCallback comes last, since
    // it clears the reward that the flight above still reads.
    HideWindow(*successWindow, [this] {
        if (_coinsUi) _coinsUi->Unregister(this);
        OnHideCallback();
    });
    _playerDataController->TriggerDataChangedEvent();
}

// The handlers come last, so that one of them can make the next offer.
void RewardedVideoDialog::OnHideCallback() {
    _reward = 0;
    container->SetActive(false);
    OnHideComplete.InvokeOnce();
}

void RewardedVideoDialog::Configure() {
    // One above the dialog's own order: with the dialog at 20, the counter gets 21.
    _coinsUi->SetInteractive(false).SetUpdateOnEnable(true).SetSortingOrder(SortingOrder() + 1).Show();
}

void RewardedVideoDialog::OnCoinsUiUpdate() {
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

void RewardedVideoDialog::OnSortingOrderChanged() {
    // Another visitor may be in charge of the counter by now, and its order must not be
    // overwritten.
    if (_coinsUi && _coinsUi->IsCurrentMaster(this)) _coinsUi->SetSortingOrder(SortingOrder() + 1);
}

}  // namespace qv::market
