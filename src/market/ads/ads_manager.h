/*
 * Declares the owner of both ad units and of the saved ad data. SetUp starts as a routine once
 * initialisation has completed. Callers ask whether an interstitial is due for a level and fetch a
 * unit through its getter; the pointer leads into the manager, which must therefore outlive its
 * users.
 */
#pragma once

#include "core/ads/i_ads_manager.h"
#include "core/bootstrap/bootstrap_item.h"
#include "core/records/storage_data_provider.h"
#include "market/ads/mediation_units.h"

namespace qv {
class IAnalyticsManager;
class IEventDispatcher;
class INetManager;
class IPlayerDataController;
class ISoundManager;
}  // namespace qv

namespace qv::market {

// Decides when an interstitial is due and has it loaded by then, hands out the two units, silences the
// game during an ad and counts those that were watched.
class AdsManager final : public BootstrapItem<AdsManager, IAdsManager> {
public:
    struct Data {
        // Names the record in storage. With another text, data that was saved under this one would
        // no longer be found.
        static constexpr std::string_view kKey = "modules.services.ads.controllers.AdsManager+Data";

        // Stays true until RemoveAds clears it.
        bool isAdsEnable = true;
        AdsStatisticModel adsStatistic;
        QV_FIELDS(isAdsEnable, adsStatistic)
    };

    bool IsNetworkEnable() override;
    bool IsAdsEnable() const override;
    const qv::AdsStatistic& AdsStatistic() const override { return _data->adsStatistic; }
    bool IsInterstitialTime(int level) override;
    IRewardedVideo* GetRewardedVideo(AdsPlacementType placementType) override;
    IInterstitial* GetInterstitial(AdsPlacementType placementType) override;
    void RemoveAds() override;

private:
    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override { StartRoutine(SetUp()); }
    Routine SetUp();
    void TryCacheInterstitial();

    AdShowHooks HooksFor(void (AdsManager::*onWatched)());
    void Mute(bool isMuted);
    void CountInterstitial();
    void CountRewardedVideo();

    StorageDataProvider<Data> _data;
    // Both units are empty until first requested. They subscribe to the service with their own
    // address, so they are built in place and must not be moved.
    std::optional<MediationInterstitial> _interstitial;
    std::optional<MediationRewardedVideo> _rewardedVideo;

    Service<IAnalyticsManager> _analyticsManager;
    Service<IEventDispatcher> _eventDispatcher;
    Service<INetManager> _netManager;
    Service<IPlayerDataController> _playerDataController;
    Service<ISoundManager> _soundManager;
};

}  // namespace qv::market
