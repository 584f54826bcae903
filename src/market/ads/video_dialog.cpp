/*
 * Holds the steps common to dialogs that play a rewarded video: appearing, waiting for a load,
 * playing, and switching input. A deriving dialog puts them in order and answers the video's
 * events through its overrides.
 */
#include "market/ads/video_dialog.h"

#include "core/events/app_events.h"
#include "engine/canvas/canvas_group.h"

namespace qv::market {

namespace {
constexpr double kAnnouncePause = 0.1;
}

void VideoDialog::AddListeners() {
    retryBtn->ClickAction.Add(this, &VideoDialog::OnRetryButton);
    for (ButtonBehaviour* button : closeButtons) button->ClickAction.Add(this, [this] { Hide(); });
}

void VideoDialog::RemoveListeners() {
    retryBtn->ClickAction.RemoveAll(this);
    for (ButtonBehaviour* button : closeButtons) button->ClickAction.RemoveAll(this);
}

Routine VideoDialog::Appear() {
    // The deriving dialog has to lower this once its opening is over, or CanShow goes on refusing.
    _isShowHideRunning = true;
    // The dialog is active but invisible while the event goes out and for 0.1 seconds after it.
    canvasGroup->SetAlpha(0);
    SetInput(false);
    container->SetActive(true);
    failWindow->HideImmediately();
    awaitComponent->HideImmediately();
    _eventDispatcher->TriggerEvent(events::kUiDialogShow, {{this}, this});
    co_await WaitSeconds(kAnnouncePause);
    canvasGroup->SetAlpha(1);
}

void VideoDialog::AwaitVideo(Action onLoaded, Action onFailToLoad) {
    // Both handlers are in place before Preload, so even an immediate answer reaches them. A load
    // that is already running is joined, not started again.
    _rewardedVideo->OnLoaded.Add(this, std::move(onLoaded));
    _rewardedVideo->OnFailToLoad.Add(this, std::move(onFailToLoad));
    if (!_rewardedVideo->IsLoading()) _rewardedVideo->Preload();
}

void VideoDialog::PlayVideo() {
    // Subscribed before Show, so that a failure raised inside it is not missed.
    _rewardedVideo->OnFailToShow.Add(this, &VideoDialog::OnFailToShow);
    _rewardedVideo->OnClosed.Add(this, &VideoDialog::OnVideoClosed);
    _rewardedVideo->Show();
}

void VideoDialog::ReportFail() {
    if (_analyticsManager) _analyticsManager->RewardedVideoFail(_rewardedVideo->CurrentPlacement());
}

void VideoDialog::SetInput(bool isOn) {
    canvasGroup->SetBlocksRaycasts(isOn);
}

void VideoDialog::HideWindow(AnimBehaviour& window, Action onHidden) {
    window.Hide(std::move(onHidden));
    PlaySound(Sound::Hide);
}

}  // namespace qv::market
