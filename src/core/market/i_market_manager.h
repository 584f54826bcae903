#pragma once

#include "core/market/market_item.h"
#include "core/market/market_settings.h"
#include "core/market/market_statistic.h"
#include "core/market/purchase.h"
#include "engine/base/signal.h"

namespace qv {

class IOfferProvider;

// The market grants nothing for a golden pass: it hands it to the seasons.
class IGoldenPassReceiver {
public:
    virtual ~IGoldenPassReceiver() = default;

    // True when a running season that had no pass now has it. Save that inside the call, so that it is
    // committed together with the market's own record. False changes nothing.
    virtual bool TryTakeGoldenPass() = 0;
};

// The store service. Screens sell through IPurchasingDialog, which calls Buy and waits for the answer.
class IMarketManager {
public:
    virtual ~IMarketManager() = default;

    // Never null.
    virtual IOfferProvider* OfferProvider() = 0;

    virtual bool IsStoreInitialized() const = 0;
    virtual bool IsPurchaseProcessing() const = 0;
    virtual const MarketSettings& Settings() const = 0;
    virtual const qv::MarketStatistic& MarketStatistic() const = 0;

    // The whole catalogue, or what the store lists now: the plain products that are not owned, then the
    // packs on offer that are not bought.
    virtual std::vector<MarketItem> GetCatalog(bool storeOnly) const = 0;

    // At most one of the three purchase events answers it; a store may also stay silent.
    virtual void Buy(const std::string& id, PurchasePlacement placement) = 0;

    // Stops waiting for the running purchase, so that another can start. A late answer is still granted.
    virtual void SetPurchasePending() = 0;

    // OnRestoreResult answers, unless the store has not started: then nothing happens.
    virtual void RestorePurchases() = 0;

    // Says that purchases are unavailable, on platforms that have a native message.
    virtual void StoreUnavailableMessage() = 0;

    // A paid pass that nobody takes stays an unfinished transaction: it is not counted or reported and
    // raises no OnPurchaseSuccess. Call this each time a season starts running, also at launch: a pass
    // that waits is then offered again, inside the call or as soon as the store delivers it.
    virtual void SetGoldenPassReceiver(Handle<IGoldenPassReceiver> receiver) = 0;

    // After the grant. Also for restored purchases and those paid in an earlier run, so check the item.
    Signal<const MarketItem&> OnPurchaseSuccess;

    // The item is null when the catalogue lacks the product.
    Signal<const MarketItem*> OnPurchaseFailed;

    // A purchase could not start, or was deferred.
    Signal<> OnPurchaseError;

    Signal<bool> OnRestoreResult;
};

}  // namespace qv
