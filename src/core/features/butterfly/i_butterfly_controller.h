#pragma once

#include "core/rewards/reward.h"
#include "core/time/date_time.h"
#include "core/util/point.h"
#include "engine/base/signal.h"

namespace qv {

enum class ButterflyStatus {
    Unavailable = 0,
    Scheduled = 1,  // it will come, or has come, in this level
    NotReady = 2,   // caught; the gift's countdown runs
    Ready = 3,      // the gift can be collected
};

// The rules of the butterfly. The level screen passes its events on to the view, and the view's back.
class IButterflyController {
public:
    virtual ~IButterflyController() = default;

    // The butterfly's id and the cell it flies to.
    Signal<int, Point> OnButterflyActivated;

    // Still in flight, it must make for another cell.
    Signal<Point> OnButterflyTargetUpdated;

    // Caught, with a countdown to the gift or with the gift ready.
    Signal<> OnButterflyCatched;
    Signal<> OnButterflyCatchedImmediately;

    // It flies away.
    Signal<> OnButterflyCanceled;

    // The butterfly's id and what has just been paid.
    Signal<int, const Reward&> OnButterflyRewardCollected;

    // The gift's countdown.
    Signal<TimeSpan> OnTic;
    Signal<> OnTimeOut;

    virtual bool IsEnable() const = 0;
    virtual bool IsLevelCondition() const = 0;
    virtual ButterflyStatus Status() const = 0;

    // 0 when there is no butterfly.
    virtual int ButterflyId() const = 0;
    virtual TimeSpan TimeLeft() const = 0;

    // The butterfly has landed on its cell.
    virtual void SetReadyToCatch() = 0;

    // Pays a caught butterfly's gift, once.
    virtual void CollectGift() = 0;
};

}  // namespace qv
