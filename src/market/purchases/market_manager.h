/*
 * Declares the object that stands between the game and the platform's store. Game code calls in
 * through the IMarketManager overrides, such as Buy, and the store answers through the
 * IStoreListener overrides, which are private here and so are reached through that interface. What
 * must outlive a run sits in Data behind the storage provider; the purchase under way, the waiting
 * passes and the flags are plain members and start afresh with each object.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/market/i_market_manager.h"
#include "core/records/storage_data_provider.h"
#include "market/catalogue/catalogue.h"
#include "platform/purchases/store_types.h"

namespace qv {
// Names are enough here, because the class holds these services through Service members and calls
// none of them in the header.
class IAdsManager;
class IAnalyticsManager;
class IDialogFactory;
class IEventDispatcher;
class INetManager;
class IPlayerDataController;
}  // namespace qv

namespace qv::market {

class OfferProviderComponent;

// Sells the catalogue through the platform's store.
//
// Nothing paid for is lost or paid twice: a grant and its transaction's id reach the disk in one commit,
// the transaction is finished only after that commit, and one that comes again with a known id is only
// finished.
class MarketManager final : public BootstrapItem<MarketManager, IMarketManager>, public IStoreListener {
public:
    struct Data {
        static constexpr std::string_view kKey = "modules.services.market.controllers.MarketManager+Data";

        std::vector<std::string> nonConsumables;
        MarketStatisticModel marketStatistic;
        std::vector<std::string> grantedTransactions;  // until a start finds them finished
        QV_FIELDS(nonConsumables, marketStatistic, grantedTransactions)
    };

    IOfferProvider* OfferProvider() override;
    bool IsStoreInitialized() const override { return _isStoreInitialized; }
    bool IsPurchaseProcessing() const override;
    const MarketSettings& Settings() const override;
    // The method's name hides the type of the same name inside the class, so the return type has
    // to be written with qv::.
    const qv::MarketStatistic& MarketStatistic() const override { return _data->marketStatistic; }
    std::vector<MarketItem> GetCatalog(bool storeOnly) const override;
    void Buy(const std::string& id, PurchasePlacement placement) override;
    void SetPurchasePending() override;
    void RestorePurchases() override;
    void StoreUnavailableMessage() override;
    void SetGoldenPassReceiver(Handle<IGoldenPassReceiver> receiver) override;

    Catalogue catalogue;
    OfferProviderComponent* offerProviderComponent = nullptr;

private:
    // The purchase that was started last in this run.
    struct PurchaseProgressModel {
        std::string productId;
        PurchasePlacement placement = PurchasePlacement::None;
        // Processing is the default, so a model that has been given just an id and a placement
        // already counts as running.
        PurchaseStatus status = PurchaseStatus::Processing;
    };

    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;
    Routine StartUp();
    void OnGameVersionChanged();
    void InitializePurchasing();

    void OnInitialized(const std::vector<StoreProduct>& products) override;
    void OnInitializeFailed() override;
    void ProcessPurchase(const StoreTransaction& transaction) override;
    void OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnDeferred(const StoreProduct& product) override;

    bool IsBuying(const std::string& id) const;
    void SetStatus(const std::string& id, PurchaseStatus status);
    bool TryHandOverPass(const StoreTransaction& transaction);
    bool Grant(const MarketItem& item);
    // Takes the id by value: a routine can outlive the call that started it, and a reference could
    // then point at a string that is gone.
    Routine FinishOnceSaved(std::string transactionId);
    void Report(const StoreTransaction& transaction, const MarketItem* item, int buyCount, bool isNew);
    void AnnounceResult(const MarketItem* item, bool isSuccess);

    StorageDataProvider<Data> _data;
    // Empty means that no purchase was started in this run, which a model could not express, as
    // its status begins as Processing.
    std::optional<PurchaseProgressModel> _purchaseProgress;
    Handle<IGoldenPassReceiver> _passReceiver;
    // Whole transactions, kept in memory and not in Data, so this list is empty again after a
    // restart.
    std::vector<StoreTransaction> _waitingPasses;
    long _commitCount = 0;
    bool _isInitialising = false;
    bool _isStoreInitialized = false;

    Service<IAdsManager> _adsManager;
    Service<IAnalyticsManager> _analyticsManager;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<INetManager> _netManager;
    Service<IPlayerDataController> _playerDataController;
};

MarketManager& BuildMarketManager(Node& node);

}  // namespace qv::market
