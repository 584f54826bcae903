/*
 * Settles the tracking permission: allowed on every platform but iOS, and false until WaitInit has
 * run.
 */
#include "core/bootstrap/tracking_components.h"

#include "platform/device.h"
#include "platform/platform.h"

namespace qv {

Routine TrackingConsentComponent::WaitInit() {
    _isAllowed = Platform::Current().GetDevice().Kind() != PlatformKind::Ios;
    co_await NextFrame();
}

}  // namespace qv
