#pragma once

#include <string>

namespace qv {

class IAppVersionController {
public:
    virtual ~IAppVersionController() = default;

    virtual std::string CurrentVersion() const = 0;

    // The newest version in the store; the running one unless a remote value says otherwise.
    virtual std::string StoreVersion() const = 0;

    // Since the last launch. Also true on a fresh install.
    virtual bool IsVersionChanged() const = 0;
};

// The player's consent to being tracked across apps.
class IAttPermissionController {
public:
    virtual ~IAttPermissionController() = default;

    virtual bool IsRequired() const = 0;
    virtual bool IsRequested() const = 0;
    virtual bool IsAllowed() const = 0;

    // After a refusal, installs can be attributed only through the ad network.
    bool ShouldUseAdAttribution() const { return IsRequired() && IsRequested() && !IsAllowed(); }
};

class IAdAttributionController {
public:
    virtual ~IAdAttributionController() = default;

    virtual void RegisterAppForNetworkAttribution() = 0;
    virtual void UpdateConversionValue(int value) = 0;
};

// The facts of this launch. The controllers live as long as the app does.
struct AppSessionData {
    bool isFirstLaunch = false;  // true for the first two launches
    int sessionCount = 0;        // this launch included
    IAttPermissionController* attPermission = nullptr;
    IAdAttributionController* adAttribution = nullptr;
    IAppVersionController* appVersion = nullptr;
};

}  // namespace qv
