#pragma once

#include <optional>

#include "core/components/base_behaviour.h"
#include "core/online/i_cloud_component.h"

namespace qv::online {

class ICloudAuthComponent : public IInitializable, public ICloudAuth, public ICloudUser {};

class CloudAuthComponent final : public BaseBehaviour, public ICloudAuthComponent {
public:
    // Call it once, when the backend has started. A sign-in that fails is not tried again in this run.
    void Initialize() override;

    bool SingedIn() const override { return _user.has_value(); }
    const ICloudUser* User() const override { return _user ? this : nullptr; }
    std::string Key() const override { return _user.value_or(""); }

private:
    void AuthStateChanged();

    std::optional<std::string> _user;
};

}  // namespace qv::online
