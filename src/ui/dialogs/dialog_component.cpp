/*
 * Runs a dialog's opening and closing as routines, with hooks for subclasses at fixed points. Show
 * and Hide start a sequence only if none is running, and isShowHideRunning is the flag they share.
 * Opening prepares a transparent container, lets the subclass cancel, announces the dialog,
 * animates it and then lets taps through. Closing blocks taps first and switches the container off
 * last. Errors and cancelled openings both end in OnErrorOccurred.
 */
#include "ui/dialogs/dialog_component.h"

#include "core/events/app_events.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_group.h"

namespace qv {

namespace {
constexpr double kAnnouncePause = 0.1;
}

void DialogComponent::AddListeners() {
    backgroundComponent->OnClick.Add(this, &DialogComponent::OnCancelButton);
    if (okBtn) okBtn->ClickAction.Add(this, &DialogComponent::OnOkButton);
    if (closeBtn) closeBtn->ClickAction.Add(this, &DialogComponent::OnCancelButton);
}

void DialogComponent::RemoveListeners() {
    backgroundComponent->OnClick.Remove(this, &DialogComponent::OnCancelButton);
    if (okBtn) okBtn->ClickAction.Remove(this, &DialogComponent::OnOkButton);
    if (closeBtn) closeBtn->ClickAction.Remove(this, &DialogComponent::OnCancelButton);
}

void DialogComponent::Show() {
    // A request made during a running sequence is dropped, not queued.
    if (!isShowHideRunning && !IsOpened()) RunSequence(Open());
}

void DialogComponent::Hide() {
    if (!isShowHideRunning && IsOpened()) RunSequence(Close());
}

// A sequence that broke off half-way would leave a backdrop that swallows every tap.
void DialogComponent::RunSequence(Routine sequence) {
    StartRoutine(std::move(sequence), [this](const std::exception& error) {
        log::Error("{} | {}", GetNode().Name(), error.what());
        OnErrorOccurred();
    });
}

Routine DialogComponent::Open() {
    isShowHideRunning = true;
    isShowCanceled = false;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    container->SetActive(true);
    window->ShowImmediately();
    if (okBtn) okBtn->ShowImmediately();

    OnWillShow();
    // Checked before the event, so a cancelled dialog is never announced.
    if (isShowCanceled) co_return OnErrorOccurred();

    _eventDispatcher->TriggerEvent(events::kUiDialogShow, {{this}, this});
    // The dialog is still transparent during this pause, as its alpha rises in ShowAnimation.
    co_await WaitSeconds(kAnnouncePause);
    OnShowBegin();
    co_await ShowAnimation();
    // If OnErrorOccurred cleared the flag during the animation, the opening ends here without
    // completing. Clearing it before ShowComplete lets a handler there call Hide.
    if (std::exchange(isShowHideRunning, false)) ShowComplete();
}

Routine DialogComponent::Close() {
    isShowHideRunning = true;
    canvasGroup->SetBlocksRaycasts(false);
    OnHideBegin();
    co_await HideAnimation();
    // A closing already ended by OnErrorOccurred must not run HideComplete a second time.
    if (std::exchange(isShowHideRunning, false)) HideComplete();
}

Routine DialogComponent::ShowAnimation() {
    canvasGroup->SetAlpha(1);
    window->Show();
    PlayShowSound();
    if (isBgDisabled) {
        backgroundComponent->SetDarkness(0);
        co_await WaitSeconds(DialogBackgroundComponent::kFadeTime);
    } else {
        // Default drops a darkness set earlier in the opening, for instance in OnWillShow.
        co_await backgroundComponent->Default().WaitShow();
    }
}

Routine DialogComponent::HideAnimation() {
    window->Hide();
    PlayHideSound();
    if (isBgDisabled) {
        co_await WaitSeconds(DialogBackgroundComponent::kFadeTime);
    } else {
        co_await backgroundComponent->WaitHide();
    }
}

void DialogComponent::ShowComplete() {
    log::Catching(GetNode().Name(), [this] { OnShowComplete.InvokeOnce(); });
    // A handler may have begun to close the dialog again.
    canvasGroup->SetBlocksRaycasts(!isShowHideRunning);
}

void DialogComponent::HideComplete() {
    // Comes before the handlers, so they find the dialog already switched off.
    container->SetActive(false);
    log::Catching(GetNode().Name(), [this] { OnHideComplete.InvokeOnce(); });
}

void DialogComponent::OnErrorOccurred() {
    // Cleared first, so that a hide handler can start a new sequence and the interrupted one does
    // not complete.
    isShowHideRunning = false;
    if (_coinsUi) _coinsUi->Unregister(this);
    // Dropped handlers cannot fire in a later opening.
    OnShowComplete.Clear();
    HideComplete();
}

void DialogComponent::OnOkButton() {
    // The copy keeps the handler alive if it replaces OnClick while it runs.
    Call(Action(OnClick));
    Hide();
}

}  // namespace qv
