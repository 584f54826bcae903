#pragma once

#include "core/components/base_behaviour.h"
#include "core/market/i_offer_provider.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "market/offers/offer_chain.h"

namespace qv {
class IAnalyticsManager;
class IDialogFactory;
class IEventDispatcher;
class IGameData;
class IMarketManager;
class IPlayerDataController;
class ITimeController;
class TimerBehaviour;
}  // namespace qv

namespace qv::market {

// Decides which pack is offered next: at start-up, at the end of a level and after a pack is bought. The
// pack is only queued then; its time starts when a screen runs the queue and its dialog opens.
class OfferProviderComponent final : public BaseBehaviour, public IOfferProvider {
public:
    using Data = OffersData;

    void Init(IMarketManager& marketManager);
    void InitSmartOffers();

    TimeSpan TimeLeft() const override;
    bool HaveActiveOffers() const override { return HaveActiveScenario() && !IsCooldown(); }
    std::vector<ActiveOfferItem> ActiveOffers() const override;
    std::optional<ActiveOfferItem> GetWelcomeOffer() const override;

    TimerBehaviour* timerBehaviour = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnTimerFinished();
    void OnPurchaseSuccess(const MarketItem& item);

    std::int64_t Now() const;
    bool HaveActiveScenario() const;
    bool IsCooldown() const { return Now() < _data->utcCooldownDate; }
    void TryStartTimer();

    void CheckSmartOffersConditions();
    std::optional<int> OfferLevel() const;
    void AdvanceChain();
    void StartOver(const std::exception& error);
    void SchedulePack(const OfferPack& pack);
    void ActivatePack(const OfferPack& pack);
    void ScheduleWelcomeOffer();

    StorageDataProvider<Data> _data;
    Handle<IMarketManager> _marketManager;

    Service<IAnalyticsManager> _analyticsManager;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;
    Service<ITimeController> _timeController;
};

OfferProviderComponent& BuildOfferProvider(Node& node);

}  // namespace qv::market
