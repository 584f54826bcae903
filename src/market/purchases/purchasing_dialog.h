/*
 * Declares the dialog that covers a purchase while it runs, and a simple notice for a deferred
 * one. A caller uses the first in two steps, Set and then Show; from there the overlay's timer,
 * the market's signals and OnUpdate drive it until FinishHide. The public pointers and the
 * container must be filled by the builder before Show, because the methods use them without a null
 * check.
 */
#pragma once

#include <atomic>

#include "core/dialogs/dialog.h"
#include "core/market/store_dialogs.h"
#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "engine/base/log.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class IAwaitComponent;
class IMarketManager;
class INetManager;
}  // namespace qv

namespace qv::market {

// Stands between a buy button and the market. However the purchase ends, the caller's hide handlers run.
class PurchasingDialog final : public Dialog, public IPurchasingDialog {
public:
    IPurchasingDialog* Set(const std::string& productId, PurchasePlacement placement) override;
    bool IsProcessing() const override;
    void Show() override;
    void Hide() override;

    CanvasGroup* canvasGroup = nullptr;
    IAwaitComponent* awaitComponent = nullptr;
    SoundBehaviour* failSound = nullptr;

private:
    // None also covers a refusal, a timeout and a plain Hide, after which FinishHide runs the hide
    // handlers and no result handler.
    enum class Outcome { None, Success, Failure, Error, StoreUnavailable };

    void OnUpdate() override;

    void Refuse();
    void ShowNoInternet();
    Routine Open();
    void StartPurchase();
    void StopWaiting();
    void OnMarketSuccess(const MarketItem& item);
    void OnMarketFailure(const MarketItem* item);
    void OnMarketError() { End(Outcome::Error); }
    void OnTimeOut();
    void End(Outcome outcome);
    void FinishHide();

    std::string _productId;
    PurchasePlacement _placement = PurchasePlacement::None;
    Outcome _outcome = Outcome::None;
    MarketItem _item;  // of a success or a failure
    RoutineHandle _opening;
    bool _isHiding = false;
    // True from StartPurchase to StopWaiting, the span in which the market's answers count.
    bool _isSubscribed = false;

    // Log lines come from any thread.
    std::atomic<bool> _hasStoreLoggedError = false;
    // Members are destroyed in reverse order, so the tap goes before the flag that its callback
    // writes to.
    std::optional<log::Tap> _logTap;

    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IMarketManager> _marketManager;
    Service<INetManager> _netManager;
};

class PurchaseDeferredDialog final : public DialogComponent, public IPurchaseDeferredDialog {};

PurchasingDialog& BuildPurchasingDialog(Node& root);
PurchaseDeferredDialog& BuildPurchaseDeferredDialog(Node& root);

}  // namespace qv::market
