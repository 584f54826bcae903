/*
 * Opens the session when the start-up object is created and starts the start-up routine on the
 * first frame. Creation settles the first-launch answer and the session count, saves them and
 * copies them into the session data that the controller hands out. Pause and focus changes meet in
 * one handler, which passes them on as events only after start-up is done.
 */
#include "core/bootstrap/bootstrap.h"

#include "core/bootstrap/app_version_component.h"
#include "core/bootstrap/splash_screen_behaviour.h"
#include "core/bootstrap/tracking_components.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/time/time_util.h"
#include "core/util/version.h"
#include "engine/loop/engine.h"

namespace qv {

void Bootstrap::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A second instance has destroyed its node in the base call; going on would count the same
    // launch twice.
    if (!IsAlive()) return;

    BeginSession();
    if (splashScreen) splashScreen->Init(appVersionComponent->CurrentVersion());
    Engine::Current().OnPause.Add(this, [this](bool isPaused) { OnApplicationStatus(!isPaused); });
    Engine::Current().OnFocus.Add(this, &Bootstrap::OnApplicationStatus);
}

void Bootstrap::OnFirstFrame() {
    StartRoutine(BootstrapProcess(), [this](const std::exception& error) { OnStartUpFailed(error); });
}

void Bootstrap::BeginSession() {
    // The version from the older record must be in place before Initialize, or an updated install
    // would look like a first launch.
    appVersionComponent->TryInitLastVersion(_data->lastVersion);
    appVersionComponent->Initialize();

    const bool isFirstLaunch = IsFirstLaunch();
    if (isFirstLaunch) _data->installDateUtc = TimeUtil::UtcToSeconds(TimeUtil::UtcNow());
    // Stops at the largest int instead of overflowing.
    if (_data->sessionCount < std::numeric_limits<int>::max()) ++_data->sessionCount;
    _data.Save();

    _session = {.isFirstLaunch = isFirstLaunch,
                .sessionCount = _data->sessionCount,
                .attPermission = trackingConsentComponent,
                .adAttribution = adAttributionComponent,
                .appVersion = appVersionComponent};
}

// Asked before this launch is counted, so the second launch is a first launch too.
bool Bootstrap::IsFirstLaunch() const {
    // 1.12.0 is judged by the session count; 1.11.2 itself, older versions and ones that cannot be
    // compared are judged by the stored version.
    constexpr std::string_view kLastVersionJudgedByStoredVersion = "1.11.2";
    const std::optional<int> order =
        CompareVersions(appVersionComponent->CurrentVersion(), kLastVersionJudgedByStoredVersion);
    return order.value_or(0) > 0 ? _data->sessionCount < 2 : appVersionComponent->IsFirstLaunch();
}

void Bootstrap::OnApplicationStatus(bool isActive) {
    // The flag is updated even during start-up, so the first event afterwards is a real change.
    // Pause and focus reporting the same state give one event.
    if (std::exchange(_isApplicationActive, isActive) == isActive || !_isInitialized) return;
    Service<IEventDispatcher>()->TriggerEvent(events::kAppStatusChanged, {{this}, isActive});
}

Bootstrap& BuildBootstrap(Node& node, BootstrapConfig config) {
    auto& bootstrap = node.Add<Bootstrap>();
    bootstrap.bootstrapConfig = std::move(config);
    bootstrap.appVersionComponent = &node.Add<AppVersionComponent>();
    bootstrap.trackingConsentComponent = &node.Add<TrackingConsentComponent>();
    bootstrap.adAttributionComponent = &node.Add<AdAttributionComponent>();
    return bootstrap;
}

}  // namespace qv
