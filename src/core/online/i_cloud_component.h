#pragma once

#include "core/records/key_value.h"
#include "engine/base/signal.h"

namespace qv {

class ICloudUser {
public:
    virtual ~ICloudUser() = default;

    virtual std::string Key() const = 0;
};

// The device's anonymous sign-in to the cloud backend.
class ICloudAuth {
public:
    virtual ~ICloudAuth() = default;

    virtual bool SingedIn() const = 0;

    // Null while there is none.
    virtual const ICloudUser* User() const = 0;

    Signal<bool> OnAuthStateChanged;
};

// The cloud backend. It is registered whether or not it could start. Main thread only.
class ICloudComponent {
public:
    virtual ~ICloudComponent() = default;

    virtual bool IsInitialized() const = 0;

    // This run's values have been fetched and made active.
    virtual bool IsRemoteConfigFetched() const = 0;
    virtual ICloudAuth* CloudAuth() = 0;

    // Empty for a key without a value, and while the backend has not started.
    virtual std::string GetRemoteConfigValue(std::string_view key) const = 0;

    // Dropped while the backend has not started. The game's events go through IAnalyticsManager.
    virtual void LogEvent(std::string_view eventName, const std::vector<KeyValueString>& data) = 0;

    // One-shot lists, run whatever the outcome.
    Signal<> OnInitComplete;
    Signal<> OnRemoteConfigFetchComplete;
};

}  // namespace qv
