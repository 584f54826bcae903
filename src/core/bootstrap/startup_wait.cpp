/*
 * Lets a start-up item poll a condition, and passes an item's failure to the live Bootstrap, or
 * just to the log when there is none.
 */
#include "core/bootstrap/startup_wait.h"

#include "core/bootstrap/bootstrap.h"
#include "engine/base/log.h"

namespace qv {

Routine WaitForStartUp(std::string what, std::function<bool()> isReady) {
    constexpr double kInterval = 0.2;
    constexpr int kTestsBeforeWarning = 150;
    for (int tests = 1; !isReady(); ++tests) {
        // Equality gives a single warning: test 150 follows 149 waits of 0.2 s.
        if (tests == kTestsBeforeWarning)
            log::Warning("Bootstrap | still waiting after 30 s | for: {}", what);
        co_await WaitSeconds(kInterval);
    }
}

void FailStartUp(const std::exception& error) {
    if (Bootstrap* bootstrap = Bootstrap::Instance()) return bootstrap->OnStartUpFailed(error);
    log::Error("Bootstrap | an item failed | error: {}", error.what());
}

}  // namespace qv
