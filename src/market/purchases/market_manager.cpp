/*
 * Carries a purchase from the player's tap to the granted reward. StartUp waits for the player
 * data, then passes the catalogue to the store and sets up the offers. Buy notes the running
 * purchase in _purchaseProgress, and the store answers through ProcessPurchase,
 * OnStorePurchaseFailed or OnDeferred. A delivered transaction is noted by its id before the
 * reward is granted, and is finished with the store only after a later commit, so that a repeated
 * delivery can be recognised. Golden passes that nobody can take yet wait in _waitingPasses.
 */
#include "market/purchases/market_manager.h"

#include <algorithm>

#include "core/ads/i_ads_manager.h"
#include "core/bootstrap/global.h"
#include "core/bootstrap/startup_wait.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/dialogs/native_dialogs.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/purchase_event.h"
#include "core/market/market_settings_config.h"
#include "core/market/store_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/online/i_net_manager.h"
#include "core/player/i_player_data_controller.h"
#include "engine/base/log.h"
#include "market/offers/offer_provider_component.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/purchases/purchase_service.h"
#include "ui/localization/terms.h"

namespace qv::market {

namespace {

constexpr double kWalletNoticeDelay = 1;  // until the busy overlay has gone and the counter can be seen
constexpr double kDeferredDialogDelay = 0.5;

PurchaseService& Store() {
    return Platform::Current().Get<PurchaseService>();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

MarketManager& BuildMarketManager(Node& node) {
    auto& market = node.Add<MarketManager>();
    market.catalogue = Catalogue::Load();
    // Only attached here; StartUp initialises it once the player data can be read.
    market.offerProviderComponent = &BuildOfferProvider(node.AddChild("Offers"));
    return market;
}

// --- Start-up

void MarketManager::OnInit(IBootstrapController& controller) {
    controller.OnGameVersionChanged.Add(this, &MarketManager::OnGameVersionChanged);
    // FinishOnceSaved watches this count to learn that a commit has taken place.
    Platform::Current().GetKeyValueStore().OnCommitted.Add(this, [this] { ++_commitCount; });
}

void MarketManager::OnInitializationCompleted() {
    StartRoutine(StartUp(), FailStartUp);
}

Routine MarketManager::StartUp() {
    co_await WaitForStartUp("the player data", [this] { return _playerDataController->IsInitialized(); });
    InitializePurchasing();
    offerProviderComponent->Init(*this);
    offerProviderComponent->InitSmartOffers();
    // Nothing here waits for OnInitialized, so the manager can be ready before the store is. Buy
    // checks for the store itself.
    SetReady();
}

void MarketManager::OnGameVersionChanged() {
    std::vector<std::string> ids;
    ids.reserve(catalogue.catalog.size());
    for (const MarketItem& item : catalogue.catalog) ids.push_back(item.Id());
    _data->marketStatistic.UpdateStats(ids);
    _data.Save();
}

void MarketManager::InitializePurchasing() {
    // Does nothing once the store is ready or while a request is unanswered. OnInitializeFailed
    // clears the second flag, so that the next Buy can try again.
    if (_isStoreInitialized || std::exchange(_isInitialising, true) || !Global::IsMobilePlatform()) return;
    std::vector<ProductDefinition> products;
    products.reserve(catalogue.catalog.size());
    for (const MarketItem& item : catalogue.catalog) {
        products.push_back(
            {item.Id(),
             item.HasFlag(ProductFlag::NonConsumable) ? ProductType::NonConsumable : ProductType::Consumable,
             Terms::Current().Translate(ProductTerm(item.productId)), item.defaultPrice});
    }
    Store().Initialize(std::move(products), this);
}

void MarketManager::OnInitialized(const std::vector<StoreProduct>& products) {
    _isStoreInitialized = true;
    _isInitialising = false;
    for (const StoreProduct& product : products)
        catalogue.SetPriceText(product.definition.id, product.localizedPriceText);

    const auto isFinished = [](const std::string& id) { return !Store().IsUnfinished(id); };
    // A mark is needed only while the store may deliver its transaction again. Dropping the
    // finished ones keeps the saved list from growing with each purchase.
    if (std::erase_if(_data->grantedTransactions, isFinished) > 0) _data.Save();
}

void MarketManager::OnInitializeFailed() {
    _isInitialising = false;
}

// --- Queries

IOfferProvider* MarketManager::OfferProvider() {
    return offerProviderComponent;
}

bool MarketManager::IsPurchaseProcessing() const {
    // A pending purchase does not count, so the player can buy something else while it waits for
    // approval.
    return _purchaseProgress && _purchaseProgress->status == PurchaseStatus::Processing;
}

const MarketSettings& MarketManager::Settings() const {
    return Config<MarketSettingsConfig>().Settings();
}

std::vector<MarketItem> MarketManager::GetCatalog(bool storeOnly) const {
    std::vector<MarketItem> items = catalogue.catalog;
    if (!storeOnly) return items;
    std::erase_if(items, [this](const MarketItem& item) {
        return item.HasFlag(ProductFlag::SmartOffer | ProductFlag::Seasons | ProductFlag::OneTimeOffer) ||
               Contains(_data->nonConsumables, item.Id());
    });
    // Running offers are added after the filter, so that it cannot take them out again.
    for (const ActiveOfferItem& offer : offerProviderComponent->ActiveOffers()) {
        if (!offer.isPurchased) items.push_back(offer.product);
    }
    return items;
}

// --- Requests

void MarketManager::Buy(const std::string& id, PurchasePlacement placement) {
    // A tap before the store is ready starts the initialisation again and fails at once. The
    // purchase is not queued, so the player has to tap again.
    if (!_isStoreInitialized) {
        InitializePurchasing();
        return OnPurchaseError.Invoke();
    }
    // One record holds the running purchase, so a second one is refused until the first is
    // answered.
    if (IsPurchaseProcessing() || id.empty()) return OnPurchaseError.Invoke();
    const StoreProduct* product = Store().FindProduct(id);
    if (!product) return;

    const MarketItem* item = catalogue.Find(id);
    if (_analyticsManager) _analyticsManager->PurchaseTap(id, item ? item->defaultPrice : 0, placement);
    // Noted before the request, because the store's answers are matched against this id.
    _purchaseProgress = {id, placement};
    Store().InitiatePurchase(*product);
}

void MarketManager::SetPurchasePending() {
    if (IsPurchaseProcessing()) _purchaseProgress->status = PurchaseStatus::Pending;
}

void MarketManager::RestorePurchases() {
    if (!_isStoreInitialized) return;
    Store().RestoreTransactions(Guard([this](bool isRestored) { OnRestoreResult.Invoke(isRestored); }));
}

void MarketManager::StoreUnavailableMessage() {
    if (auto* message = _dialogFactory->GetNativeDialog<INativeMessage>())
        message->Show("", Terms::Current().Translate("system/purchases_off_message"), "OK");
}

void MarketManager::SetGoldenPassReceiver(Handle<IGoldenPassReceiver> receiver) {
    _passReceiver = receiver;
    // The list is emptied before the loop because ProcessPurchase puts a refused pass back into
    // it. With three passes waiting and a receiver that takes one, the other two end up in the
    // list again.
    for (const StoreTransaction& pass : std::exchange(_waitingPasses, {})) ProcessPurchase(pass);
}

// --- The store's answers

bool MarketManager::IsBuying(const std::string& id) const {
    return IsPurchaseProcessing() && _purchaseProgress->productId == id;
}

// A late answer about another product says nothing about the running purchase.
void MarketManager::SetStatus(const std::string& id, PurchaseStatus status) {
    if (_purchaseProgress && _purchaseProgress->productId == id) _purchaseProgress->status = status;
}

void MarketManager::ProcessPurchase(const StoreTransaction& transaction) {
    // The store repeats a transaction until it is finished. A known id has had its grant, so it is
    // only finished here.
    if (Contains(_data->grantedTransactions, transaction.id))
        return Store().FinishTransaction(transaction.id);

    const std::string& id = transaction.product.definition.id;
    const MarketItem* item = catalogue.Find(id);
    // A refused pass leaves before it is noted or finished, so it can still be processed in full
    // later.
    if (item && item->productId == ProductId::golden_pass && !TryHandOverPass(transaction)) return;

    // Noted before any listener runs, so that an error in one cannot leave a grant without its mark.
    _data->grantedTransactions.push_back(transaction.id);
    const int buyCount = _data->marketStatistic.IncrementPurchaseCount(id).value;
    _data->marketStatistic.IncreaseGrossRevenue(item ? item->defaultPrice : 0);
    _data.Save();

    // A product that the catalogue does not know grants nothing, yet its transaction is noted,
    // counted with a revenue of 0 and finished.
    const bool isNew = !item || Grant(*item);
    // Started after the grant, so that the commit it waits for comes later than the grant.
    StartRoutine(FinishOnceSaved(transaction.id));
    SetStatus(id, PurchaseStatus::Success);
    // The status is set by now, so a listener may start another purchase. An error in a listener
    // is caught, and the report below still goes out.
    if (item) log::Catching("MarketManager.OnPurchaseSuccess", [&] { OnPurchaseSuccess.Invoke(*item); });
    // Without a recorded purchase there is no placement to report, so such a delivery is granted
    // without analytics, the server call or the result event.
    if (_purchaseProgress) Report(transaction, item, buyCount, isNew);
}

bool MarketManager::TryHandOverPass(const StoreTransaction& transaction) {
    if (_passReceiver && _passReceiver->TryTakeGoldenPass()) return true;
    _waitingPasses.push_back(transaction);
    // Only a player who is buying the pass right now is told of the wait. OnDeferred makes the
    // purchase pending, so another refusal does not open the dialog again.
    if (IsBuying(transaction.product.definition.id)) OnDeferred(transaction.product);
    return false;
}

// False for a non-consumable that the player already owns.
bool MarketManager::Grant(const MarketItem& item) {
    const bool isKept = item.HasFlag(ProductFlag::NonConsumable);
    // A consumable is new each time; a non-consumable only until its id is in the list.
    const bool isNew = !isKept || !Contains(_data->nonConsumables, item.Id());
    if (isKept && isNew) _data->nonConsumables.push_back(item.Id());

    if (item.productId == ProductId::no_ads) {
        // Done for an owned item too, so that restoring the purchase removes the ads again.
        if (_adsManager) _adsManager->RemoveAds();
    } else if (item.productId != ProductId::golden_pass && isNew) {
        // Skipped for the golden pass, which its receiver has already taken, and for an owned
        // item, which would otherwise pay out at each restore.
        _playerDataController->CollectReward(item.rewards, true);
        CallAfter(*this, kWalletNoticeDelay, [this] { _playerDataController->TriggerDataChangedEvent(); });
    }
    return isNew;
}

// On a full disk this waits for as long as that lasts, and the store keeps the transaction meanwhile.
Routine MarketManager::FinishOnceSaved(std::string transactionId) {
    // The count is copied once, when the wait begins: a start at 4 ends at 5, whichever save
    // caused the commit. The id is a parameter by value because the routine outlives the call that
    // started it.
    co_await WaitUntil([this, before = _commitCount] { return _commitCount != before; });
    Store().FinishTransaction(transactionId);
}

void MarketManager::Report(const StoreTransaction& transaction, const MarketItem* item, int buyCount,
                           bool isNew) {
    // A restored item that the player already owned is kept out of the analytics, but the server
    // and the event listeners still hear of it.
    if (isNew && _analyticsManager) {
        _analyticsManager->PurchaseSuccess({
            .placement = _purchaseProgress->placement,
            .transactionId = transaction.id,
            .productId = transaction.product.definition.id,
            .currencyCode = transaction.product.currencyCode,
            .productBuyCount = buyCount,
            .totalPurchases = _data->marketStatistic.TotalPurchases(),
            .localizedPrice = transaction.product.localizedPrice,
            .defaultPriceUSD = item ? item->defaultPrice : 0,
            .socialPriceEUR = item ? item->socialEventPrice : 0,
            .totalGrossRevenueUSD = _data->marketStatistic.grossRevenue,
        });
    }
    if (_netManager) _netManager->SendPurchase(transaction.receipt, nullptr, nullptr);
    AnnounceResult(item, true);
}

void MarketManager::AnnounceResult(const MarketItem* item, bool isSuccess) {
    _eventDispatcher->TriggerEvent(events::kServicesMarketPurchaseResult,
                                   {{this}, item ? std::optional(*item) : std::nullopt, isSuccess});
}

void MarketManager::OnStorePurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    // Set before the listeners run, so that one of them may call Buy again.
    SetStatus(product.definition.id, PurchaseStatus::Fail);
    const MarketItem* item = catalogue.Find(product.definition.id);
    // The item is null when the catalogue does not know the product, so listeners have to allow
    // for that.
    OnPurchaseFailed.Invoke(item);
    AnnounceResult(item, false);

    using enum PurchaseFailureReason;
    // Listeners have heard of the failure whatever its reason; the message appears for these three
    // alone.
    if (reason == PurchasingUnavailable || reason == ProductUnavailable || reason == Unknown)
        StoreUnavailableMessage();
}

void MarketManager::OnDeferred(const StoreProduct& product) {
    // Set first, so that a purchase still processing at the check below must be for another
    // product.
    SetStatus(product.definition.id, PurchaseStatus::Pending);

    // The error names no product, so it must not reach the dialog of another purchase.
    if (!IsPurchaseProcessing()) OnPurchaseError.Invoke();
    CallAfter(*this, kDeferredDialogDelay, [this] {
        if (auto* dialog = _dialogFactory->GetDialog<IPurchaseDeferredDialog>()) dialog->Show();
    });
}

}  // namespace qv::market
