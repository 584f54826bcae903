#pragma once

#include "core/bootstrap/app_session_data.h"
#include "core/bootstrap/bootstrap_config.h"
#include "core/records/storage_data_provider.h"

namespace qv {

class ISoundComponent;
class ISplashScreenComponent;
class ITrackingConsentComponent;
class IVersionUpdateComponent;

// The one component that the rest of the app grows from. It counts the session when it is created and
// runs the start-up sequence from its first frame; the start-up items become its children.
class Bootstrap final : public SingletonBehaviour<Bootstrap>, public IBootstrapController {
public:
    struct Data {
        static constexpr std::string_view kKey = "modules.bootstrap.controller.Bootstrap+Data";

        std::string lastVersion;  // written only by builds from before AppVersionComponent
        int sessionCount = 0;
        std::int64_t installDateUtc = 0;

        QV_FIELDS(lastVersion, sessionCount, installDateUtc)
    };

    const AppSessionData& Session() const override { return _session; }

    // The first screen is up.
    bool IsInitialized() const { return _isInitialized; }

    // The error that ended start-up, if one did.
    const std::optional<std::string>& Failure() const { return _failure; }
    void OnStartUpFailed(const std::exception& error);

    BootstrapConfig bootstrapConfig;
    IVersionUpdateComponent* appVersionComponent = nullptr;
    ITrackingConsentComponent* trackingConsentComponent = nullptr;
    IAdAttributionController* adAttributionComponent = nullptr;

    // Both are optional. They belong below this node, which outlives the first scene.
    ISplashScreenComponent* splashScreen = nullptr;
    ISoundComponent* soundComponent = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void BeginSession();
    bool IsFirstLaunch() const;
    void OnApplicationStatus(bool isActive);

    // The start-up sequence, in bootstrap_process.cpp.
    Routine BootstrapProcess();
    Routine InitMajorControllers();
    Routine ATTRoutine();
    Routine InitControllers();
    Routine WaitUntilReady(std::vector<Handle<IBootstrapItem>> items);
    Routine AskAppVersionUpdate();
    Routine WaitNotificationRequest();
    Routine WaitFirstScreen();
    Routine ShowElapsedTime();
    void SetLoadProgress(float value);
    void SetLoadProgressMessage(const std::string& message);

    StorageDataProvider<Data> _data;
    AppSessionData _session;
    RoutineHandle _debugTimer;
    std::optional<std::string> _failure;
    bool _isInitialized = false;
    bool _isApplicationActive = true;
};

// Adds the start-up object with its version, consent and attribution components.
Bootstrap& BuildBootstrap(Node& node, BootstrapConfig config);

}  // namespace qv
