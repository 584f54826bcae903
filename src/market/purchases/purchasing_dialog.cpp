/*
 * Takes one purchase from the buy button to its result behind a waiting overlay. Set stores the
 * product, Show checks whether a purchase can begin, and Open hands the overlay the callbacks that
 * start the purchase or give up on it. The market's signals and the watched store log lead to End,
 * which notes the outcome and calls Hide. Hide cuts the ties to the market, and FinishHide resets
 * the dialog and tells the caller.
 */
#include "market/purchases/purchasing_dialog.h"

#include "core/events/app_events.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/market/i_market_manager.h"
#include "core/online/i_net_manager.h"
#include "engine/canvas/canvas_group.h"
#include "platform/purchases/purchase_service.h"
#include "ui/await/await_component.h"

namespace qv::market {

namespace {

constexpr double kShowDelay = 0.1;
constexpr float kAwaitTime = 30;
constexpr float kStoreNotReadyTime = 2;

// Moves the handlers into a copy and empties the signal, so a handler added while the copy is
// invoked waits for the next purchase.
template <class... Args>
Signal<Args...> Take(Signal<Args...>& signal) {
    Signal<Args...> taken = signal;
    signal.Clear();
    return taken;
}

}  // namespace

IPurchasingDialog* PurchasingDialog::Set(const std::string& productId, PurchasePlacement placement) {
    // While a purchase runs, its product stays as it is; the caller still gets the dialog back,
    // and Show turns the new request down.
    if (!IsOpened() && !IsProcessing()) {
        _productId = productId;
        _placement = placement;
    }
    return this;
}

bool PurchasingDialog::IsProcessing() const {
    return _marketManager->IsPurchaseProcessing();
}

void PurchasingDialog::Show() {
    // The open dialog stays up with its handlers in place, since the running purchase still needs
    // them.
    if (IsOpened()) return OnError.Invoke();
    // FinishHide clears the product, so each Show needs its own Set; a second Show without one is
    // refused here.
    if (IsProcessing() || _productId.empty()) return Refuse();
    if (_netManager && !_netManager->IsNetworkEnable()) return ShowNoInternet();
    _opening = StartRoutine(Open());
}

void PurchasingDialog::Refuse() {
    // This must come before FinishHide, which with no outcome set drops the error handlers without
    // running them.
    OnError.InvokeOnce();
    FinishHide();
}

void PurchasingDialog::ShowNoInternet() {
    auto* notice = _dialogFactory->GetDialog<INoInternetDialog>();
    // One that is up already lies beneath the caller, out of reach: a caller that waits would wait for good.
    if (!notice || notice->IsOpened()) return Hide();
    notice->OnHideComplete.Add(this, &PurchasingDialog::Hide);
    notice->Show();
}

Routine PurchasingDialog::Open() {
    canvasGroup->SetAlpha(0);
    container->SetActive(true);
    _eventDispatcher->TriggerEvent(events::kUiDialogShow, {{this}, this});
    // A Hide during this pause stops the routine before the overlay's timer starts, so nothing is
    // bought.
    co_await WaitSeconds(kShowDelay);

    canvasGroup->SetAlpha(1);
    if (_marketManager->IsStoreInitialized()) {
        awaitComponent->ShowAndRunTimer(
            kAwaitTime, [this] { StartPurchase(); }, [this] { OnTimeOut(); });
    } else {
        // There is no start callback in this branch, so Buy is not called and running out of time
        // ends as StoreUnavailable.
        awaitComponent->ShowAndRunTimer(kStoreNotReadyTime, nullptr,
                                        [this] { End(Outcome::StoreUnavailable); });
    }
    OnShowComplete.InvokeOnce();
}

void PurchasingDialog::StartPurchase() {
    // The exchange comes last, so the mark is set only when the purchase really starts; a second
    // call finds it set and cannot buy twice.
    if (_isHiding || !IsOpened() || std::exchange(_isSubscribed, true)) return;
    // The handlers and the log tap are in place before Buy, so an answer that comes during that
    // call is not missed.
    _marketManager->OnPurchaseSuccess.Add(this, &PurchasingDialog::OnMarketSuccess);
    _marketManager->OnPurchaseFailed.Add(this, &PurchasingDialog::OnMarketFailure);
    _marketManager->OnPurchaseError.Add(this, &PurchasingDialog::OnMarketError);
    // The tap may run on another thread, so it just raises the atomic flag and leaves the closing
    // to OnUpdate.
    _logTap.emplace([this](log::Level level, std::string_view line) {
        if (level == log::Level::Error && line.starts_with(PurchaseService::kLogPrefix))
            _hasStoreLoggedError = true;
    });
    _marketManager->Buy(_productId, _placement);
}

void PurchasingDialog::StopWaiting() {
    // Before StartPurchase there is nothing to undo, and after the first call the mark is down, so
    // the market hears SetPurchasePending once for each started purchase.
    if (!std::exchange(_isSubscribed, false)) return;
    _marketManager->OnPurchaseSuccess.RemoveAll(this);
    _marketManager->OnPurchaseFailed.RemoveAll(this);
    _marketManager->OnPurchaseError.RemoveAll(this);
    _logTap.reset();
    // Cleared after the tap is gone; the other way round, a line logged in between would end the
    // next purchase with an error.
    _hasStoreLoggedError = false;
    _marketManager->SetPurchasePending();
}

void PurchasingDialog::OnUpdate() {
    if (_hasStoreLoggedError) End(Outcome::Error);
}

void PurchasingDialog::OnMarketSuccess(const MarketItem& item) {
    if (item.Id() != _productId) return;
    _item = item;
    End(Outcome::Success);
}

void PurchasingDialog::OnMarketFailure(const MarketItem* item) {
    // With no item there is nothing to match against the product or to pass on, so this ends as an
    // error and not as a failure.
    if (!item) return End(Outcome::Error);
    if (item->Id() != _productId) return;
    _item = *item;
    End(Outcome::Failure);
}

void PurchasingDialog::OnTimeOut() {
    // Unsubscribing first keeps a late answer from changing the outcome. That stays None, so
    // FinishHide does not report the error again.
    StopWaiting();
    failSound->Play();
    OnError.InvokeOnce();
    Hide();
}

void PurchasingDialog::End(Outcome outcome) {
    _outcome = outcome;
    if (outcome == Outcome::Failure || outcome == Outcome::StoreUnavailable) failSound->Play();
    Hide();
}

void PurchasingDialog::Hide() {
    if (_isHiding) return;
    _opening.Stop();
    StopWaiting();
    if (!awaitComponent->IsRunning()) return FinishHide();
    // Set until the overlay has stopped, so that a second Hide or a late StartPurchase does
    // nothing in the meantime.
    _isHiding = true;
    awaitComponent->Stop([this] { FinishHide(); });
}

// Everything is reset before the first handler runs, because a handler may start the next purchase.
void PurchasingDialog::FinishHide() {
    container->SetActive(false);
    _isHiding = false;
    _productId.clear();
    OnShowComplete.Clear();
    const Outcome outcome = std::exchange(_outcome, Outcome::None);
    const MarketItem item = std::exchange(_item, {});
    const auto onSuccess = Take(OnPurchaseSuccess);
    const auto onFailed = Take(OnPurchaseFailed);
    const auto onError = Take(OnError);

    // Hide handlers run before the result handlers, so a caller such as the store has its input
    // back by the time it hears of a success.
    OnHideComplete.InvokeOnce();
    if (outcome == Outcome::Success) onSuccess.Invoke(item);
    if (outcome == Outcome::Failure) onFailed.Invoke(&item);
    if (outcome == Outcome::Error) onError.Invoke();
    if (outcome == Outcome::StoreUnavailable) _marketManager->StoreUnavailableMessage();
}

}  // namespace qv::market
