/*
 * Starts the cloud backend and holds start-up while it answers. The availability check leads to
 * sign-in and a fetch of the remote values; the end of that fetch, or a failed check, ends the
 * wait in Init. The service is registered whatever the outcome, and answers that come after the
 * wait still set their flags.
 */
#include "online/cloud/cloud_controller.h"

#include "core/bootstrap/global.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/cloud/cloud_backend.h"
#include "platform/platform.h"

namespace qv::online {

namespace {

constexpr double kLongestWait = 5;
constexpr double kWaitStep = 0.25;
constexpr std::int64_t kCacheSeconds = 3600;

CloudBackend& Backend() {
    return Platform::Current().Get<CloudBackend>();
}

}  // namespace

Routine CloudController::Init(IBootstrapController* controller) {
    ForwardErrorsToCrashReporter();
    // Both handlers are added before CloudInit, so an answer given at once still finds them.
    OnInitComplete.Add(this, [this] {
        _isWaitOver = !_isInitialized;
        if (!_isInitialized) return;
        cloudAuthComponent->Initialize();
        RemoteConfigInit();
    });
    OnRemoteConfigFetchComplete.Add(this, [this] { _isWaitOver = true; });
    CloudInit();

    // At most 20 steps of 0.25 s make up the 5 s. The flag is read between steps, so the end is
    // noticed up to one step late.
    for (double remaining = kLongestWait; remaining > 0 && !_isWaitOver; remaining -= kWaitStep) {
        co_await WaitSeconds(kWaitStep);
    }
    controller->RegisterService<ICloudComponent>(this);
    controller->OnInitializationCompleted.Add(this, [this] { _isReady = true; });
    co_await NextFrame();
}

void CloudController::OnDestroy() {
    SingletonBehaviour::OnDestroy();
    _logTap.reset();
}

// The tap runs on whichever thread logs, so it holds nothing but the backend.
void CloudController::ForwardErrorsToCrashReporter() {
    if (!Global::IsMobilePlatform()) return;
    _logTap.emplace([&backend = Backend()](log::Level level, std::string_view line) {
        if (level == log::Level::Error) backend.ReportLine(line);
    });
}

void CloudController::CloudInit() {
    Backend().CheckAvailability(Guard([this](bool isAvailable) {
        _isInitialized = isAvailable;
        OnInitComplete.InvokeOnce();
    }));
}

void CloudController::RemoteConfigInit() {
    Backend().FetchRemoteValues(
        Global::IsTestMode() ? 0 : kCacheSeconds, Guard([this](bool isFetched) {
            // Activation has its own callback, and only that sets the flag. A failed fetch still
            // raises the event below, so start-up need not wait out its limit.
            if (isFetched) Backend().ActivateRemoteValues(Guard([this] { _isRemoteConfigFetched = true; }));
            OnRemoteConfigFetchComplete.InvokeOnce();
        }));
}

std::string CloudController::GetRemoteConfigValue(std::string_view key) const {
    return _isInitialized ? Backend().RemoteValue(key) : std::string();
}

void CloudController::LogEvent(std::string_view eventName, const std::vector<KeyValueString>& data) {
    // Events logged before the check has succeeded are dropped, not queued.
    if (!_isInitialized) return;
    AnalyticsParams params;
    for (const auto& [key, value] : data) params.emplace_back(key, value);
    Platform::Current().Get<CloudAnalytics>().LogEvent(eventName, params);
}

CloudController& BuildCloudController(Node& node) {
    auto& controller = node.Add<CloudController>();
    // Init's handler uses this pointer unchecked, so it must be set before Init runs.
    controller.cloudAuthComponent = &node.Add<CloudAuthComponent>();
    return controller;
}

}  // namespace qv::online
