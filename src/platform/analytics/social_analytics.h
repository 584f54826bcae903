#pragma once

#include "engine/base/object.h"
#include "platform/analytics/analytics_sink.h"

namespace qv {

// A social network's app events. Send none before it is initialised.
class SocialAnalytics final : public AnalyticsSink {
public:
    explicit SocialAnalytics(Platform& platform) : AnalyticsSink(platform, "social") {}

    bool IsInitialized() const { return _isInitialized; }

    // A failure is silent; ask again later.
    void Initialize(Action onInitialized) {
        fault.Complete([this, onInitialized = std::move(onInitialized)](bool isWorking) {
            if (isWorking && !std::exchange(_isInitialized, true)) Call(onInitialized);
        });
    }

    void ActivateApp() { Note("app activated"); }
    void SetAdvertiserTracking(bool isAllowed) {
        Note(isAllowed ? "advertiser tracking on" : "advertiser tracking off");
    }

private:
    bool _isInitialized = false;
};

}  // namespace qv
