#pragma once

#include "core/dialogs/i_dialog.h"
#include "core/market/market_item.h"
#include "core/market/purchase.h"

namespace qv {

// The store. A plain Show opens it without a message.
class IMagicStoreDialog : public virtual IDialog {
public:
    // Opens it, saying how many coins are missing.
    virtual void ShowOnNotEnoughMoney(int coins) = 0;
};

// Runs one purchase behind a busy overlay: add handlers, Set, then Show. Offline it shows the
// no-internet dialog instead. Every handler is dropped when it closes.
class IPurchasingDialog : public virtual IDialog {
public:
    // Ignored while a purchase is running.
    virtual IPurchasingDialog* Set(const std::string& productId, PurchasePlacement placement) = 0;
    virtual bool IsProcessing() const = 0;

    // Both come after the dialog has closed. A failed item is null when the catalogue lacks it.
    Signal<const MarketItem&> OnPurchaseSuccess;
    Signal<const MarketItem*> OnPurchaseFailed;

    // The purchase was refused at the start, was deferred or got no answer in time.
    Signal<> OnError;
};

// Says that a payment waits for approval.
class IPurchaseDeferredDialog : public virtual IDialog {};

}  // namespace qv
