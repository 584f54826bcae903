#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "engine/base/log.h"
#include "online/cloud/cloud_auth_component.h"

namespace qv::online {

// Unlike the other start-up items it registers at the end of its step, having held start-up for up to five
// seconds, so that the remote values are in place when the game data reads them.
class CloudController final : public SingletonBehaviour<CloudController>,
                              public IBootstrapItem,
                              public ICloudComponent {
public:
    TypeId Type() const override { return TypeId::Of<ICloudComponent>(); }
    bool IsReady() const override { return _isReady; }
    Routine Init(IBootstrapController* controller) override;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsRemoteConfigFetched() const override { return _isRemoteConfigFetched; }
    ICloudAuth* CloudAuth() override { return cloudAuthComponent; }
    std::string GetRemoteConfigValue(std::string_view key) const override;
    void LogEvent(std::string_view eventName, const std::vector<KeyValueString>& data) override;

    CloudAuthComponent* cloudAuthComponent = nullptr;

private:
    void OnDestroy() override;

    void ForwardErrorsToCrashReporter();
    void CloudInit();
    void RemoteConfigInit();

    std::optional<log::Tap> _logTap;
    bool _isReady = false;
    bool _isInitialized = false;
    bool _isRemoteConfigFetched = false;
    bool _isWaitOver = false;
};

CloudController& BuildCloudController(Node& node);

}  // namespace qv::online
