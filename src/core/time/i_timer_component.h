#pragma once

#include <string>

#include "core/time/date_time.h"
#include "engine/base/signal.h"

namespace qv {

class ITimerData {
public:
    virtual ~ITimerData() = default;

    // As of the last tick, in whole seconds.
    virtual TimeSpan TimeLeft() const = 0;

    // "26:05:03": the hours do not wrap at a day.
    virtual std::string TimeLeftText() const = 0;
    virtual bool IsRunning() const = 0;
};

class ITimerEvents {
public:
    // Also raised when a countdown goes on after a pause.
    Signal<> OnStart;

    // Once a second, down to zero; then zero once more, and OnFinished a frame later.
    Signal<TimeSpan> OnTic;
    Signal<> OnFinished;
};

// A countdown on the app clock. Time spent in the background counts.
class ITimerComponent : public ITimerData, public ITimerEvents {
public:
    // Both replace a running countdown, and the first tick comes inside the call.
    virtual void Run(DateTime completeDate) = 0;
    virtual void Run(TimeSpan timeSpan) = 0;

    // Forgets the countdown; nothing more is raised for it.
    virtual void Drop() = 0;
};

}  // namespace qv
