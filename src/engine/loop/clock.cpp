#include "engine/loop/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace qv {

double SystemClock::Monotonic() const {
    // Unlike the steady clock, this one counts the time that a laptop spends asleep.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::int64_t SystemClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::Advance(double seconds) {
    _nanos += std::llround(seconds * 1e9);
}

}  // namespace qv
