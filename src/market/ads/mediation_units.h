#pragma once

#include "core/ads/ad_units.h"
#include "market/ads/ads_network_config.h"

namespace qv {
class AdService;
}

// The two units, which turn the ad service's events into one caller's callbacks.
namespace qv::market {

// What the manager hears of every show, whoever asked for it.
struct AdShowHooks {
    Action onShowBegin;
    std::function<void(bool isWatched)> onShowResult;
};

// The manager hears the result before the caller does.
class MediationInterstitial final : public Object, public IInterstitial {
public:
    MediationInterstitial(AdService& service, AdShowHooks hooks);

    void SetPlacement(AdsPlacement placement) { _placement = std::move(placement); }

    bool IsReady() const override;
    void Preload() override;

    // Unless it is ready, nothing happens and nobody is told.
    void Show() override;
    void ResetSubscriptions() override;

private:
    AdService& _service;
    AdShowHooks _hooks;
    AdsPlacement _placement;
    bool _isLoading = false;
};

// The caller hears the result before the manager does.
class MediationRewardedVideo final : public Object, public IRewardedVideo {
public:
    MediationRewardedVideo(AdService& service, AdShowHooks hooks);

    void SetPlacement(AdsPlacement placement) { _placement = std::move(placement); }

    AdsPlacementType CurrentPlacement() const override { return _placement.type; }
    bool IsLoading() const override { return _isLoading; }
    bool IsWatched() const override { return _isWatched; }
    bool IsReady() const override;

    // The service fetches videos by itself, so this only gives it five seconds and looks again.
    void Preload() override;
    void Show() override;
    void ResetSubscriptions() override;

private:
    void EndShow(Signal<>& answer, Signal<>& other, bool isWatched);

    AdService& _service;
    AdShowHooks _hooks;
    AdsPlacement _placement;
    bool _isLoading = false;
    bool _isWatched = false;
};

}  // namespace qv::market
