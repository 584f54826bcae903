#pragma once

#include "core/time/date_time.h"
#include "engine/base/signal.h"

namespace qv {

// Reachability, and the requests that need no sign-in. Each request calls one of its two callbacks,
// either of which may be null; offline, onFail runs at once. Nothing is tried again.
class INetManager {
public:
    virtual ~INetManager() = default;

    // Reads afresh, and raises OnNetworkStateChanged first if the answer has changed.
    virtual bool IsNetworkEnable() = 0;

    // A server's date, as local time.
    virtual void GetRemoteTimeAsync(std::function<void(DateTime)> onSuccess, Action onFail) = 0;

    virtual void SendFeedback(const std::string& message, Action onSuccess, Action onFail) = 0;
    virtual void SendWordsFeedback(const std::string& message, Action onSuccess, Action onFail) = 0;
    virtual void SendPurchase(const std::string& receipt, Action onSuccess, Action onFail) = 0;

    // Does nothing and calls neither callback: the version prompt asks the bootstrap for the store's version.
    virtual void CheckVersionUpdateAsync(std::function<void(const std::string&)> onSuccess, Action onFail,
                                         float timeoutSeconds) = 0;

    // The game's page in the platform's store.
    virtual void OpenStorePage() = 0;

    // Nothing polls: a change is noticed by IsNetworkEnable and on coming back to the foreground.
    Signal<bool> OnNetworkStateChanged;
};

}  // namespace qv
