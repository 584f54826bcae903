/*
 * Declares the map-backed implementation of the remote config, fed by the cloud service.
 */
#pragma once

#include <map>

#include "core/components/base_behaviour.h"
#include "core/config/i_remote_config_component.h"
#include "core/registry/services.h"

namespace qv {

class ICloudComponent;

class RemoteConfigComponent final : public BaseBehaviour, public IRemoteConfigComponent {
public:
    bool IsInitialized() const override;
    Routine Fetch() override;

private:
    std::string ValueOf(std::string_view key) const override;

    // The keys are views, not copies, so they must outlive the map; the interface's constants
    // point at string literals and do.
    std::map<std::string_view, std::string> _dictionary;
    Service<ICloudComponent> _cloudComponent;
};

}  // namespace qv
