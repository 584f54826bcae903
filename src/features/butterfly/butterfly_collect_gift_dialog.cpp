/*
 * Plays the collection of a gift as one coroutine, which ends by starting a second that fades the
 * dialog out. Both raise isShowHideRunning, which Show and Hide test first, so a call made during
 * either is dropped. Set has to come before Show, because Present reads the stored id and reward.
 */
#include "features/butterfly/butterfly_collect_gift_dialog.h"

#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace qv::butterfly {

namespace {

constexpr double kAnnouncePause = 0.1;
constexpr double kAdmirePause = 1;
constexpr float kFadeTime = 0.25f;

}  // namespace

IButterflyCollectGiftDialog* ButterflyCollectGiftDialog::Set(int butterflyId, Reward reward) {
    _butterflyId = butterflyId;
    _reward = reward;
    return this;
}

void ButterflyCollectGiftDialog::Show() {
    if (!isShowHideRunning && !IsOpened()) RunSequence(Present());
}

void ButterflyCollectGiftDialog::Hide() {
    if (!isShowHideRunning && IsOpened()) RunSequence(FadeAway());
}

Routine ButterflyCollectGiftDialog::Present() {
    isShowHideRunning = true;
    // With alpha at 0 the dialog can be active and announced to listeners before anything of it is
    // seen.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    container->SetActive(true);
    window->ShowImmediately();
    _coinsUi->Register(this);
    _eventDispatcher->TriggerEvent(events::kUiDialogShow, {{this}, this});
    co_await WaitSeconds(kAnnouncePause);

    canvasGroup->SetAlpha(1);
    backgroundComponent->Show();
    OnShowComplete.InvokeOnce();
    giftBoxComponent->SetId(_butterflyId);
    co_await giftBoxComponent->WaitMoveTo(pivotTr->Position());

    PlayClaimRewardSound();
    co_await giftBoxComponent->WaitOpen(_reward);
    co_await WaitSeconds(kAdmirePause);

    _coinsUi->UpdateCoins();
    co_await giftBoxComponent->WaitClaimReward(_coinsUi);
    // Hide returns early while this flag is set, so it must be cleared first.
    isShowHideRunning = false;
    Hide();
}

Routine ButterflyCollectGiftDialog::FadeAway() {
    isShowHideRunning = true;
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
    _coinsUi->Unregister(this);
    isShowHideRunning = false;
    HideComplete();
}

void ButterflyCollectGiftDialog::ConfigureCoinsUi() {
    CoinsUiSynchState();
    _coinsUi->Show();
}

void ButterflyCollectGiftDialog::CoinsUiSynchState() {
    // One above the dialog's own order, so that the counter lies over it while the coins arrive.
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

}  // namespace qv::butterfly
