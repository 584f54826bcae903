/*
 * Plays a store: it prices the products, asks for or simulates the player's answer, records
 * payments in a ledger and hands them to the listener. Each change is made on a copy of the
 * ledger, saved, and only then adopted in memory, so the game hears of nothing that is not yet
 * written. Listener calls are put off through Later, which keeps them out of the request that
 * caused them. A payment stays unfinished until FinishTransaction removes it, while `_delivered`
 * stops it from arriving twice in one run. Initialize has to come first, since delayed steps are
 * dropped without a listener.
 */
#include "platform/purchases/purchase_service.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/loop/clock.h"
#include "engine/loop/engine.h"
#include "engine/routine/routine.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/reachability.h"

namespace qv {

namespace {

constexpr double kLatency = 0.1;
constexpr double kApprovalTime = 60;
constexpr float kRoublesPerDollar = 100;

StoreProduct Priced(const ProductDefinition& definition, std::string_view languageCode) {
    if (languageCode != "ru")
        return {definition, fmt::format("${:.2f}", definition.priceUsd), definition.priceUsd, "USD"};
    // Rounded to whole roubles so that the number and the text agree: 1.99 dollars becomes 199 and
    // "199 ₽".
    const float roubles = std::round(definition.priceUsd * kRoublesPerDollar);
    return {definition, fmt::format("{:.0f} ₽", roubles), roubles, "RUB"};
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::int64_t NowMillis() {
    return Engine::Current().GetClock().UnixMillis();
}

}  // namespace

PurchaseService::PurchaseService(Platform& platform)
    : _platform(platform), _ledger(StoreLedger::Load(platform.GetDataFiles())) {}

void PurchaseService::Initialize(std::vector<ProductDefinition> products, Handle<IStoreListener> listener) {
    _listener = listener;
    Later([this, products = std::move(products)] {
        // The failure switch is read when the delay ends, so SetFailing still counts if it is
        // called just after Initialize.
        _isFailing ? _listener->OnInitializeFailed() : Start(products);
    });
}

void PurchaseService::Start(const std::vector<ProductDefinition>& products) {
    // A second start replaces the list, which also ends the life of pointers that FindProduct gave
    // out before.
    _products.clear();
    for (const ProductDefinition& product : products)
        _products.push_back(Priced(product, _platform.GetDevice().LanguageCode()));
    _isStarted = true;
    // The listener gets the products before any payment, so it can know what a delivered
    // transaction is about.
    _listener->OnInitialized(_products);
    DeliverUnfinished();
    // A set answer other than `Pay` keeps deferred payments waiting across the start. Those
    // approved here are delivered by a later step, and `_delivered` keeps that step from repeating
    // the payments just handed over.
    if (!_answer || _answer == PaymentAnswer::Pay) ApproveDeferred();
}

const StoreProduct* PurchaseService::FindProduct(std::string_view id) const {
    const auto found = std::ranges::find_if(
        _products, [id](const StoreProduct& product) { return product.definition.id == id; });
    return found == _products.end() ? nullptr : &*found;
}

void PurchaseService::InitiatePurchase(const StoreProduct& product) {
    if (const auto reason = ReasonToRefuse(product)) return Fail(product, *reason);
    // The answer is copied now, so a SetAnswer during the delay does not change this purchase. The
    // product is copied too, as the caller's reference may be gone by then.
    if (_answer) return Later([this, product, answer = *_answer] { OnAnswer(product, answer); });
    ShowPaymentSheet(product, _platform.GetDevice().LanguageCode(),
                     Guard([this, product](PaymentAnswer answer) {
                         OnAnswer(product, answer);
                         if (answer != PaymentAnswer::Defer) return;
                         // The timer approves everything deferred at that moment, not just this
                         // product. With deferrals at 0 and 50 seconds, both are approved at 60,
                         // and the timer at 110 finds an empty list. A deferral through SetAnswer
                         // starts no timer.
                         CallAfter(*this, kApprovalTime, [this] { ApproveDeferred(); });
                     }));
}

std::optional<PurchaseFailureReason> PurchaseService::ReasonToRefuse(const StoreProduct& product) const {
    if (!_platform.GetReachability().IsReachable()) return PurchaseFailureReason::PurchasingUnavailable;
    // Consumables may be bought again and again, so the checks for owned and pending products are
    // only for the other type.
    if (product.definition.type == ProductType::Consumable) return std::nullopt;
    if (Contains(_ledger.owned, product.definition.id)) return PurchaseFailureReason::DuplicateTransaction;
    if (Contains(_ledger.deferred, product.definition.id))
        return PurchaseFailureReason::ExistingPurchasePending;
    return std::nullopt;
}

void PurchaseService::OnAnswer(const StoreProduct& product, PaymentAnswer answer) {
    // Changes go to a copy: if the save fails, the copy is dropped and `_ledger` still matches the
    // last state that was stored.
    StoreLedger ledger = _ledger;
    switch (answer) {
        case PaymentAnswer::Pay:
            AddPayment(ledger, product.definition.id);
            if (!Store(ledger)) return Fail(product, PurchaseFailureReason::Unknown);
            return Later([this] { DeliverUnfinished(); });
        case PaymentAnswer::Defer:
            ledger.deferred.push_back(product.definition.id);
            if (!Store(ledger)) return Fail(product, PurchaseFailureReason::Unknown);
            return Later([this, product] { _listener->OnDeferred(product); });
        case PaymentAnswer::Cancel:
            return Fail(product, PurchaseFailureReason::UserCancelled);
        case PaymentAnswer::Decline:
            return Fail(product, PurchaseFailureReason::PaymentDeclined);
        case PaymentAnswer::Silence:
            // No callback at all, which lets the game be tried against a store that does not
            // answer.
            return;
    }
}

void PurchaseService::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
    Later([this, product, reason] { _listener->OnStorePurchaseFailed(product, reason); });
}

void PurchaseService::SetAnswer(std::optional<PaymentAnswer> answer) {
    _answer = answer;
    // Before the start there are no products to look up, so Start does the approving instead.
    if (_isStarted && answer == PaymentAnswer::Pay) ApproveDeferred();
}

void PurchaseService::ApproveDeferred() {
    if (_ledger.deferred.empty()) return;
    StoreLedger ledger = _ledger;
    // The exchange empties the copy's list and loops over the old one, so each deferred payment
    // moves to the unfinished list in the same save. If that save fails, all of them stay
    // deferred.
    for (const std::string& productId : std::exchange(ledger.deferred, {})) AddPayment(ledger, productId);
    if (Store(ledger)) Later([this] { DeliverUnfinished(); });
}

// The time keeps the ids apart even if the ledger is lost and its count starts again.
void PurchaseService::AddPayment(StoreLedger& ledger, const std::string& productId) const {
    ledger.unfinished.push_back(
        {fmt::format("sandbox-{}-{}", NowMillis(), ++ledger.paymentCount), productId});
    const StoreProduct* product = FindProduct(productId);
    // Ownership is noted together with the payment, before the game finishes it, so a second
    // purchase of the product is refused from then on.
    if (product && product->definition.type == ProductType::NonConsumable) ledger.owned.push_back(productId);
}

bool PurchaseService::Store(const StoreLedger& ledger) {
    try {
        ledger.Save(_platform.GetDataFiles());
    } catch (const std::exception& error) {
        log::Error("{} the ledger cannot be written | {}", kLogPrefix, error.what());
        return false;
    }
    // Reached only when Save has not thrown; memory must not run ahead of the file.
    _ledger = ledger;
    return true;
}

void PurchaseService::DeliverUnfinished() {
    // Loops over a copy because the listener may call FinishTransaction from inside
    // ProcessPurchase, which replaces the list. The insert succeeds only for an id that is new in
    // this run.
    for (const StoreLedger::Payment& payment : std::vector(_ledger.unfinished)) {
        if (_delivered.insert(payment.transactionId).second)
            Deliver(payment.transactionId, payment.productId);
    }
}

void PurchaseService::Deliver(const std::string& transactionId, const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    const nlohmann::json receipt{
        {"store", "sandbox"}, {"transactionId", transactionId}, {"productId", productId}};
    // A payment can outlast its product's place in the list. It is then still delivered, with only
    // the product id filled in and no title or price.
    const StoreTransaction transaction{transactionId, product ? *product : StoreProduct{{productId}},
                                       receipt.dump()};
    log::Catching("IStoreListener.ProcessPurchase", [&] { _listener->ProcessPurchase(transaction); });
}

void PurchaseService::FinishTransaction(const std::string& transactionId) {
    // An unknown or already finished id causes no write. Ids from RestoreTransactions end here
    // too, as they are not kept in the ledger.
    if (!IsUnfinished(transactionId)) return;
    StoreLedger ledger = _ledger;
    std::erase_if(ledger.unfinished,
                  [&](const auto& payment) { return payment.transactionId == transactionId; });
    Store(ledger);
}

bool PurchaseService::IsUnfinished(const std::string& transactionId) const {
    return std::ranges::count(_ledger.unfinished, transactionId, &StoreLedger::Payment::transactionId) > 0;
}

void PurchaseService::RestoreTransactions(std::function<void(bool)> onResult) {
    Later([this, onResult = std::move(onResult)] {
        if (!_platform.GetReachability().IsReachable()) return Call(onResult, false);
        // These ids skip `_delivered`, so each restore delivers again. The list is copied because
        // the listener may change the ledger meanwhile.
        for (const std::string& productId : std::vector(_ledger.owned))
            Deliver(fmt::format("restored-{}-{}", NowMillis(), productId), productId);
        Call(onResult, true);
    });
}

void PurchaseService::Later(Action action) {
    CallAfter(*this, kLatency, [this, action = std::move(action)] {
        // The listener is checked after the delay, since it may have gone in the meantime; the
        // actions themselves use it unchecked.
        if (_listener) action();
    });
}

}  // namespace qv
