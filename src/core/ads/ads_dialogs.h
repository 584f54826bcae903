#pragma once

#include "core/ads/ads_placement_type.h"
#include "core/dialogs/i_dialog.h"

namespace qv {

// Offers coins for a video. It pays them ITSELF; the caller must not.
class IRewardedVideoDialog : public virtual IDialog {
public:
    virtual IRewardedVideoDialog* Set(int reward, AdsPlacementType placementType) = 0;
};

// Loads and plays a video behind a busy overlay, without asking first. It pays NOTHING: the caller pays
// in one of its success callbacks. SetPlacement is required, the rest optional; any callback may be null.
class IRewardedVideoView : public virtual IDialog {
public:
    virtual IRewardedVideoView* SetPlacement(AdsPlacementType placement) = 0;

    // A watched video ends with a claim-coins dialog that shows this amount.
    virtual IRewardedVideoView* SetRewardedPopup(int coins) = 0;

    // Called shortly after the video has closed, while the view is still up.
    virtual IRewardedVideoView* SetWatchResults(Action onSuccess, Action onFail) = 0;

    // Called once the view has closed, before its hide handlers. onFail covers every ending but a
    // watched video: offline, no video, closed early.
    virtual IRewardedVideoView* SetWatchResultsOnClosed(Action onSuccess, Action onFail) = 0;
};

// Shows coins that have been paid already, and flies them to the counter.
class IClaimCoinsDialog : public virtual IDialog {
public:
    virtual IClaimCoinsDialog* SetCoinsReward(int coins) = 0;

    // Whether it dims the screen behind it.
    virtual IClaimCoinsDialog* SetBackground(bool isEnable) = 0;
};

}  // namespace qv
