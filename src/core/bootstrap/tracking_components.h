#pragma once

#include "core/bootstrap/app_session_data.h"
#include "core/components/base_behaviour.h"

namespace qv {

class ITrackingConsentComponent : public IAttPermissionController {
public:
    // The answers hold once this has ended.
    virtual Routine WaitInit() = 0;
};

// Only iOS asks for consent. The game shows no prompt there, and so is not allowed to track.
class TrackingConsentComponent final : public BaseBehaviour, public ITrackingConsentComponent {
public:
    Routine WaitInit() override;

    bool IsRequired() const override { return false; }
    bool IsRequested() const override { return false; }
    bool IsAllowed() const override { return _isAllowed; }

private:
    bool _isAllowed = false;
};

// Where an ad network's install attribution attaches. The game reports to none.
class AdAttributionComponent final : public BaseBehaviour, public IAdAttributionController {
public:
    void RegisterAppForNetworkAttribution() override {}
    void UpdateConversionValue(int /*value*/) override {}
};

}  // namespace qv
