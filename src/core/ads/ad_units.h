#pragma once

#include "core/ads/ads_placement_type.h"
#include "engine/base/signal.h"

namespace qv {

// A unit's events come in pairs, and both of a pair are emptied when either is raised: subscribe before
// each Preload or Show. A caller that gives up waiting calls ResetSubscriptions, so that a late answer
// reaches nobody.

class IInterstitial {
public:
    virtual ~IInterstitial() = default;

    virtual bool IsReady() const = 0;
    virtual void Preload() = 0;
    virtual void Show() = 0;
    virtual void ResetSubscriptions() = 0;

    Signal<> OnClosed;
    Signal<> OnFailed;
};

// Features play videos through the dialogs of ads_dialogs.h, which drive this unit.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;

    virtual AdsPlacementType CurrentPlacement() const = 0;
    virtual bool IsLoading() const = 0;

    // The last video shown has earned its reward.
    virtual bool IsWatched() const = 0;
    virtual bool IsReady() const = 0;
    virtual void Preload() = 0;
    virtual void Show() = 0;
    virtual void ResetSubscriptions() = 0;

    Signal<> OnLoaded;
    Signal<> OnFailToLoad;  // also for a Show during a preload

    Signal<> OnClosed;
    Signal<> OnFailToShow;
};

}  // namespace qv
