/*
 * Forwards both questions to the current platform on each call and keeps no copy.
 */
#include "core/bootstrap/global.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace qv {

bool Global::IsTestMode() {
    return Platform::Current().IsTestMode();
}

bool Global::IsMobilePlatform() {
    return Platform::Current().GetDevice().IsMobile();
}

}  // namespace qv
