/*
 * Keeps the app clock as a launch time plus the real time since, and watches for a new day. OnInit
 * sets the clock and starts the day timer; OnInitializationCompleted then subscribes to the
 * engine's events. A return to the app or a remote correction raises OnTimeChanged, which restarts
 * the day timer, and a pause stops it.
 */
#include "core/time/time_controller.h"

#include "core/bootstrap/global.h"
#include "core/config/base_config.h"
#include "core/online/i_net_manager.h"
#include "core/time/time_util.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"

namespace qv {

namespace {

// The remote time has whole seconds and arrives late, so a smaller difference means nothing.
constexpr int kSmallestCorrectionSeconds = 2;

}  // namespace

TimeController::TimeController() : settings(LoadConfigFile<TimeSettingsModel>("time")) {}

DateTime TimeController::ActualTime() const {
    return _launchTime.AddSeconds(RealTimeSinceStartup());
}

double TimeController::RealTimeSinceStartup() const {
    return Time::Real();
}

void TimeController::OnInit(IBootstrapController&) {
    if (settings.isDebug && Global::IsTestMode() && !Global::IsMobilePlatform()) {
        SetLaunchTime({settings.year, settings.month, settings.day, settings.hour, settings.minute});
    } else {
        // Taking off the seconds already run makes ActualTime agree with the device now: at
        // 10:00:05, five seconds in, the launch time is 10:00:00.
        SetLaunchTime(TimeUtil::Now().AddSeconds(-RealTimeSinceStartup()));
    }
    StartDayTimer(ActualTime());
}

void TimeController::OnInitializationCompleted() {
    RequestRemoteTime();
    OnTimeChanged.Add(this, &TimeController::StartDayTimer);
    OnTimePaused.Add(this, &TimeController::StopDayTimer);
    Engine::Current().OnPause.Add(this, [this](bool isPaused) { OnApplicationStatus(!isPaused); });
    Engine::Current().OnFocus.Add(this, &TimeController::OnApplicationStatus);
    SetReady();
}

void TimeController::SetLaunchTime(DateTime launchTime) {
    _launchTime = launchTime;
    _trackedToday = launchTime.Date();
}

void TimeController::RequestRemoteTime() {
    INetManager* netManager = Services::Get<INetManager>();
    if (!settings.useRemote || !netManager || !netManager->IsNetworkEnable()) return;
    netManager->GetRemoteTimeAsync(Guard([this](DateTime remoteTime) { OnRemoteTime(remoteTime); }), nullptr);
}

void TimeController::OnRemoteTime(DateTime remoteTime) {
    const DateTime impliedLaunchTime = remoteTime.AddSeconds(-RealTimeSinceStartup());
    // WholeSeconds truncates, so a difference of 1.9 seconds is ignored and one of 2.0 is
    // corrected.
    if ((impliedLaunchTime - _launchTime).Abs().WholeSeconds() < kSmallestCorrectionSeconds) return;
    // The clock moves before the event, so listeners that call ActualTime read the corrected time.
    SetLaunchTime(impliedLaunchTime);
    OnTimeChanged.Invoke(remoteTime);
}

void TimeController::OnApplicationStatus(bool isActive) {
    // Pause and focus may both report one change; only the first gets past this.
    if (std::exchange(_isApplicationActive, isActive) == isActive) return;
    isActive ? OnTimeChanged.Invoke(ActualTime()) : OnTimePaused.Invoke();
}

void TimeController::StartDayTimer(DateTime now) {
    StopDayTimer();
    const bool isNewDay = std::exchange(_trackedToday, now.Date()) != now.Date();

    // The countdown comes first, so that a listener's error cannot cost us the next midnight.
    const TimeSpan timeLeft = TimeUtil::CutMilliseconds(_trackedToday.AddDays(1).AddSeconds(1) - now);
    const Action checkDay = [this] { StartDayTimer(ActualTime()); };
    // Aims one second past midnight, so a start at 23:59:50 waits 11 seconds. The check calls
    // StartDayTimer again, which sets up the following day.
    _dailyTimer = StartRoutine(TimeUtil::DelayedCall(timeLeft.TotalSeconds(), checkDay, false));
    if (isNewDay) OnDayChanged.Invoke(_trackedToday);
}

}  // namespace qv
