/*
 * Starts the attribution service with the stored developer key, asks for conversion data when told
 * to, and turns the JSON answer into a ConversionData for its listeners.
 */
#include "online/analytics/attribution_tracker_callbacks.h"

#include <fmt/format.h>

#include "core/bootstrap/global.h"
#include "core/records/json_wrapper.h"
#include "engine/base/log.h"
#include "platform/analytics/attribution_tracker.h"
#include "platform/platform.h"

namespace qv::online {

std::string ConversionData::ToString() const {
    return fmt::format(
        "ConversionData\n• is_first_launch : {}\n• campaign : {}\n• af_status : {}\n• media_source : {}\n"
        "• adgroup : {}\n• af_message : {}",
        is_first_launch ? "True" : "False", campaign, af_status, media_source, adgroup, af_message);
}

void AttributionTrackerCallbacks::InitIOS(const std::string& appId, bool getConversionData) {
    // Reads attributionDevKey now, so the key must be set before this call.
    AttributionTracker::Setup setup{
        .devKey = attributionDevKey, .appId = appId, .isDebugLogging = Global::IsTestMode()};
    // Without a callback in the setup, an answer has no way to the listeners.
    if (getConversionData) {
        setup.onConversionData = Guard([this](const std::string& json) { onConversionDataSuccess(json); });
    }
    Platform::Current().Get<AttributionTracker>().Start(std::move(setup));
}

void AttributionTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    if (const auto data = JsonWrapper::FromJson<ConversionData>(conversionData)) {
        log::Info("AttributionTrackerCallbacks.onConversionDataSuccess | {}", data->ToString());
        // Delivery uses up the listeners, so a second answer in the same run does not store or
        // send the data again.
        OnConversionDataReceived.InvokeOnce(*data);
    }
}

}  // namespace qv::online
