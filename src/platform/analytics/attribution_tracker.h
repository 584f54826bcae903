#pragma once

#include <functional>

#include "platform/analytics/analytics_sink.h"

namespace qv {

// The service that tells which campaign, if any, brought an installation. Here none ever has.
class AttributionTracker final : public AnalyticsSink {
public:
    struct Setup {
        std::string devKey;  // not written anywhere
        std::string appId;   // iOS only
        bool isDebugLogging = false;

        // Gets the conversion data, as JSON, if the network can be reached. May be null.
        std::function<void(const std::string&)> onConversionData;
    };

    explicit AttributionTracker(Platform& platform);

    void Start(Setup setup);

    // Stays the same for as long as the data folder does.
    const std::string& InstallationId();

private:
    Platform& _platform;
    std::string _installationId;
};

}  // namespace qv
