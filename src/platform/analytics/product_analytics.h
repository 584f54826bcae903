#pragma once

#include <map>

#include "platform/analytics/analytics_sink.h"

namespace qv {

// The service that follows how the game is played. Beside events it holds properties of the player.
class ProductAnalytics final : public AnalyticsSink {
public:
    explicit ProductAnalytics(Platform& platform);

    // Opens a session. The key is not written anywhere.
    void Start(std::string_view apiKey);

    void SetUserProperties(const AnalyticsParams& properties);

    // A property that has a value keeps it, in later runs too.
    void SetUserPropertiesOnce(const AnalyticsParams& properties);

    // Those set in this run, and those ever set once.
    const std::map<std::string, std::string>& UserProperties() const { return _properties; }

private:
    DataFiles& _files;
    std::map<std::string, std::string> _setOnce;
    std::map<std::string, std::string> _properties;
};

}  // namespace qv
