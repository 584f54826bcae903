#pragma once

#include "core/time/date_time.h"
#include "engine/base/signal.h"

namespace qv {

// The app clock: the launch time plus the real time since. Setting the device's clock while the game
// runs does not move it.
class ITimeController {
public:
    virtual ~ITimeController() = default;

    // Both are local times. ActualTime stands still within a frame.
    virtual DateTime LaunchTime() const = 0;
    virtual DateTime ActualTime() const = 0;
    virtual double RealTimeSinceStartup() const = 0;

    // With the new local date: just after midnight, or on a return from the background on another day.
    Signal<DateTime> OnDayChanged;

    // With the app time: the app is active again, or the remote time has corrected the clock.
    Signal<DateTime> OnTimeChanged;
    Signal<> OnTimePaused;
};

}  // namespace qv
