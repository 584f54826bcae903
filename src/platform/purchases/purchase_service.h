#pragma once

#include <optional>
#include <set>

#include "engine/base/object.h"
#include "platform/purchases/payment_sheet.h"
#include "platform/purchases/store_ledger.h"
#include "platform/purchases/store_types.h"

namespace qv {

class Platform;

// The platform's store. On the desktop it is a sandbox that takes no money, but keeps a real store's
// promise: a payment is on disk before the game hears of it, and is delivered until the game finishes it.
class PurchaseService : public Object {
public:
    // Every line that the service logs starts with this.
    static constexpr std::string_view kLogPrefix = "PurchaseService |";

    explicit PurchaseService(Platform& platform);

    // The listener hears that it has started, and then of every unfinished transaction.
    void Initialize(std::vector<ProductDefinition> products, Handle<IStoreListener> listener);

    // Null for a product that is not on sale.
    const StoreProduct* FindProduct(std::string_view id) const;

    void InitiatePurchase(const StoreProduct& product);

    // Call it once what was bought is safely stored. If that cannot be noted, it stays unfinished.
    void FinishTransaction(const std::string& transactionId);
    bool IsUnfinished(const std::string& transactionId) const;

    // Delivers each owned non-consumable as a new transaction, then answers.
    void RestoreTransactions(std::function<void(bool)> onResult);

    // --- The sandbox's controls

    // Answers later purchases in place of the sheet; nothing brings the sheet back. `Pay` also approves
    // the deferred payments. Left to itself, the sandbox approves them after a minute or at the next start.
    void SetAnswer(std::optional<PaymentAnswer> answer);

    // Whether Initialize fails.
    void SetFailing(bool isFailing) { _isFailing = isFailing; }

    const StoreLedger& Ledger() const { return _ledger; }

private:
    void Start(const std::vector<ProductDefinition>& products);
    std::optional<PurchaseFailureReason> ReasonToRefuse(const StoreProduct& product) const;
    void OnAnswer(const StoreProduct& product, PaymentAnswer answer);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);
    void ApproveDeferred();
    void AddPayment(StoreLedger& ledger, const std::string& productId) const;
    bool Store(const StoreLedger& ledger);
    void DeliverUnfinished();
    void Deliver(const std::string& transactionId, const std::string& productId);
    void Later(Action action);

    Platform& _platform;
    StoreLedger _ledger;
    std::vector<StoreProduct> _products;
    Handle<IStoreListener> _listener;
    std::set<std::string> _delivered;  // in this run
    std::optional<PaymentAnswer> _answer;
    bool _isStarted = false;
    bool _isFailing = false;
};

}  // namespace qv
