/*
 * Runs one rewarded video for a caller. The setters gather a request, and Show then opens the
 * dialog or, without a network, fails by way of the offline notice. Open plays a ready video at
 * once and otherwise waits behind the spinner; a failure leads to a window that offers a retry.
 * The results callbacks run once a video has been closed, the other pair when the dialog itself
 * has gone. `_state` carries the outcome to HideComplete, and `_isShowHideRunning` keeps opening,
 * closing and retrying from overlapping.
 */
#include "market/ads/rewarded_video_viewer.h"

#include "core/features/notices/notice_dialogs.h"
#include "engine/base/log.h"

namespace qv::market {

namespace {

// Longer than the unit's own wait, so that its answer comes first.
constexpr float kTimeOut = 6;

// An error in the caller must not leave a backdrop that swallows every tap.
void CallOnce(Action& callback) {
    // The slot is emptied before the call, so the same callback cannot run from it a second time.
    log::Catching("RewardedVideoViewer", [&callback] { Call(std::exchange(callback, nullptr)); });
}

}  // namespace

IRewardedVideoView* RewardedVideoViewer::SetPlacement(AdsPlacementType placement) {
    _rewardedVideo = _adsManager->GetRewardedVideo(placement);
    return this;
}

IRewardedVideoView* RewardedVideoViewer::SetRewardedPopup(int coins) {
    _request.coinsReward = coins;
    return this;
}

IRewardedVideoView* RewardedVideoViewer::SetWatchResults(Action onSuccess, Action onFail) {
    _request.successOnResults = std::move(onSuccess);
    _request.failOnResults = std::move(onFail);
    return this;
}

IRewardedVideoView* RewardedVideoViewer::SetWatchResultsOnClosed(Action onSuccess, Action onFail) {
    _request.successOnClosed = std::move(onSuccess);
    _request.failOnClosed = std::move(onFail);
    return this;
}

// Needs SetPlacement first: without a video, or while the dialog is open or moving, it returns
// without calling anybody back.
void RewardedVideoViewer::Show() {
    if (!CanShow()) return;
    if (!_adsManager->IsNetworkEnable()) return ShowOffline();
    StartRoutine(Open());
}

void RewardedVideoViewer::ShowOffline() {
    OnShowComplete.InvokeOnce();
    // Set ahead of both ways to HideComplete, which picks the failure callback by it. The results
    // callbacks are not run on this path.
    _state = State::Fail;
    auto* dialog = _dialogFactory->GetDialog<INoInternetDialog>();
    // One that is up already lies beneath the caller, out of reach: the caller would wait for good.
    if (!dialog || dialog->IsOpened()) return HideComplete();
    dialog->OnHideComplete.Add(this, &RewardedVideoViewer::HideComplete);
    dialog->Show();
}

Routine RewardedVideoViewer::Open() {
    _state = State::Await;
    // Appear raises `_isShowHideRunning`, so Hide and the retry button are ignored until it is
    // lowered below.
    co_await Appear();
    _rewardedVideo->IsReady() ? OnVideoLoaded() : ShowLoadState();
    co_await backgroundComponent->Default().WaitShow();
    _isShowHideRunning = false;
    OnShowComplete.InvokeOnce();
}

void RewardedVideoViewer::ShowLoadState() {
    failWindow->HideImmediately();
    _state = State::Await;
    // The video may have become ready while the spinner was appearing, so it is asked again before
    // anything is awaited.
    const auto onShown = [this] {
        if (_rewardedVideo->IsReady()) return OnVideoLoaded();
        AwaitVideo([this] { OnVideoLoaded(); }, [this] { OnVideoFail(); });
    };
    awaitComponent->ShowAndRunTimer(kTimeOut, onShown, [this] {
        // Without this, a load that ends after the time-out would still start the video, on top of
        // the failure.
        _rewardedVideo->ResetSubscriptions();
        OnVideoFail();
    });
}

void RewardedVideoViewer::AfterSpinner(Action next) {
    // A running spinner is handed `next` as it stops; otherwise `next` runs at once, inside this
    // call.
    awaitComponent->IsRunning() ? awaitComponent->Stop(std::move(next)) : next();
}

void RewardedVideoViewer::OnVideoLoaded() {
    AfterSpinner([this] { PlayVideo(); });
}

void RewardedVideoViewer::OnVideoFail() {
    ReportFail();
    AfterSpinner([this] {
        _state = State::Fail;
        awaitComponent->HideImmediately();
        // Taps have been off since Appear or the last retry, and come back here so that the player
        // can retry or close.
        failWindow->Show([this] { SetInput(true); });
        PlaySound(Sound::Fail);
    });
}

void RewardedVideoViewer::OnRetryButton() {
    // A button clicks only once its punch has ended, by when another may have clicked too.
    if (_isShowHideRunning || _state != State::Fail) return;
    // Leaving Fail right away makes a second click stop at the check above.
    _state = State::Await;
    SetInput(false);
    HideWindow(*failWindow, [this] {
        // Hide may have begun while the window was going away, and a closing dialog must not start
        // to load again.
        if (IsOpened() && !_isShowHideRunning) ShowLoadState();
    });
}

void RewardedVideoViewer::OnFailToShow() {
    _state = State::Fail;
    CallAfter(*this, kPauseAfterVideo, [this] { OnVideoFail(); });
}

void RewardedVideoViewer::OnVideoClosed() {
    // A video that was closed before it counted as watched is a failure. The answer is taken now,
    // ahead of the pause.
    _state = _rewardedVideo->IsWatched() ? State::Success : State::Fail;
    CallAfter(*this, kPauseAfterVideo, [this] { ShowResults(); });
}

void RewardedVideoViewer::ShowResults() {
    const bool isWatched = _state == State::Success;
    CallOnce(isWatched ? _request.successOnResults : _request.failOnResults);
    // The test is whether a reward was set, not its size: SetRewardedPopup(0) still leads to the
    // claim dialog.
    auto* claim =
        isWatched && _request.coinsReward ? _dialogFactory->GetDialog<IClaimCoinsDialog>() : nullptr;
    if (!claim) return Hide();
    // The viewer stays open beneath the claim dialog and closes after it.
    claim->OnHideComplete.Add(this, &RewardedVideoViewer::Hide);
    claim->SetCoinsReward(*_request.coinsReward)->SetBackground(false)->Show();
}

void RewardedVideoViewer::Hide() {
    if (!_isShowHideRunning && IsOpened()) StartRoutine(Close());
}

Routine RewardedVideoViewer::Close() {
    _isShowHideRunning = true;
    SetInput(false);
    _rewardedVideo->ResetSubscriptions();
    awaitComponent->HideImmediately();
    // A fail window in view is animated away, but nothing waits for it: the backdrop's hiding
    // decides when the closing ends.
    if (_state == State::Fail && failWindow->IsActive()) {
        HideWindow(*failWindow, nullptr);
    } else {
        failWindow->HideImmediately();
    }
    co_await backgroundComponent->WaitHide();
    // Lowered before HideComplete, because a callback there may call Show, which CanShow refuses
    // while this is set.
    _isShowHideRunning = false;
    HideComplete();
}

// The request and the handlers are taken out first, so that a callback can ask for the next video.
void RewardedVideoViewer::HideComplete() {
    container->SetActive(false);
    Request request = std::exchange(_request, {});
    // A copy, with the original cleared, so that a handler added by the callback below waits for
    // the next closing.
    const Signal<> handlers = OnHideComplete;
    OnHideComplete.Clear();
    // Await counts as a failure too, as when Hide comes in the middle of a load.
    CallOnce(_state == State::Success ? request.successOnClosed : request.failOnClosed);
    handlers.Invoke();
}

}  // namespace qv::market
