#include "online/analytics/attribution_tracker_callbacks.h"

#include "core/bootstrap/global.h"
#include "core/records/json_wrapper.h"
#include "platform/analytics/attribution_tracker.h"
#include "platform/platform.h"

namespace qv::online {

void AttributionTrackerCallbacks::InitIOS(const std::string& appId, bool getConversionData) {
    AttributionTracker::Setup setup{
        .devKey = attributionDevKey, .appId = appId, .isDebugLogging = Global::IsTestMode()};
    if (getConversionData) {
        setup.onConversionData = Guard([this](const std::string& json) { onConversionDataSuccess(json); });
    }
    Platform::Current().Get<AttributionTracker>().Start(std::move(setup));
}

void AttributionTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    if (const auto data = JsonWrapper::FromJson<ConversionData>(conversionData)) {
        OnConversionDataReceived.InvokeOnce(*data);
    }
}

}  // namespace qv::online
