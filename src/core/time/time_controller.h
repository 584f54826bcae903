#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/records/archive.h"
#include "core/time/i_time_controller.h"

namespace qv {

struct TimeSettingsModel {
    // Asks the network for the time at start-up, and follows it when the device's clock is off.
    bool useRemote = false;

    // A fixed launch time, for test mode on a desktop.
    bool isDebug = false;
    int year = 2021;
    int month = 1;
    int day = 1;
    int hour = 12;
    int minute = 0;

    QV_FIELDS(useRemote, isDebug, year, month, day, hour, minute)
};

class TimeController final : public BootstrapItem<TimeController, ITimeController> {
public:
    TimeController();

    DateTime LaunchTime() const override { return _launchTime; }
    DateTime ActualTime() const override;
    double RealTimeSinceStartup() const override;

    TimeSettingsModel settings;

private:
    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;

    void SetLaunchTime(DateTime launchTime);
    void RequestRemoteTime();
    void OnRemoteTime(DateTime remoteTime);
    void OnApplicationStatus(bool isActive);
    void StartDayTimer(DateTime now);
    void StopDayTimer() { _dailyTimer.Stop(); }

    DateTime _launchTime;
    DateTime _trackedToday;
    RoutineHandle _dailyTimer;
    bool _isApplicationActive = true;
};

}  // namespace qv
