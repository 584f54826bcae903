/*
 * Notes the start of the attribution service, answers a request for conversion data with one fixed
 * organic install, and keeps an installation id. The answer passes through the fault switch; the
 * id does not.
 */
#include "platform/analytics/attribution_tracker.h"

#include "platform/platform.h"
#include "platform/reachability.h"
#include "platform/state_file.h"

namespace qv {

namespace {

constexpr std::string_view kFile = "analytics/attribution.json";
constexpr const char* kOrganicInstall =
    R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";

}  // namespace

AttributionTracker::AttributionTracker(Platform& platform)
    : AnalyticsSink(platform, "attribution"), _platform(platform) {}

void AttributionTracker::Start(Setup setup) {
    // Only whether a key was given is noted. This must stay ahead of the move of onConversionData
    // below.
    Note(setup.devKey.empty() ? "started without a key" : "started",
         {{"app_id", setup.appId},
          {"debug", setup.isDebugLogging ? "on" : "off"},
          {"conversion_data", setup.onConversionData ? "wanted" : "not wanted"}});
    if (!setup.onConversionData) return;
    fault.Complete([this, receiver = std::move(setup.onConversionData)](bool isWorking) {
        // The network is checked when the answer is due, not at Start; without it the receiver is
        // never called.
        if (isWorking && _platform.GetReachability().IsReachable()) receiver(kOrganicInstall);
    });
}

const std::string& AttributionTracker::InstallationId() {
    // Memory comes first, then the file, then a new id that is saved at once. A file without an id
    // gives an empty text here and so leads to a new one.
    if (_installationId.empty())
        _installationId = TextsOf(ReadStateFile(_platform.GetDataFiles(), kFile))["id"];
    if (_installationId.empty()) {
        _installationId = NewInstallationId();
        WriteStateFile(_platform.GetDataFiles(), kFile, {{"id", _installationId}});
    }
    return _installationId;
}

}  // namespace qv
