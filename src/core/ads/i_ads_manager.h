#pragma once

#include "core/ads/ad_units.h"
#include "core/ads/ads_statistic.h"

namespace qv {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual bool IsNetworkEnable() = 0;

    // Interstitials are on in the settings, and no-ads has not been bought.
    virtual bool IsAdsEnable() const = 0;
    virtual const qv::AdsStatistic& AdsStatistic() const = 0;

    // Whether an interstitial is due before that level.
    virtual bool IsInterstitialTime(int level) = 0;

    // The one unit of its kind, now pointed at that placement. It lives as long as the manager.
    virtual IRewardedVideo* GetRewardedVideo(AdsPlacementType placementType) = 0;
    virtual IInterstitial* GetInterstitial(AdsPlacementType placementType) = 0;

    // Ends interstitials for good. Rewarded videos stay.
    virtual void RemoveAds() = 0;

    // After the ad has been counted.
    Signal<> OnInterstitialWatched;
    Signal<> OnRewardedVideoWatched;
};

}  // namespace qv
