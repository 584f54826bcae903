#pragma once

#include "core/time/date_time.h"
#include "engine/base/object.h"

namespace qv {

// Local reminders. The daily call to come back and play is scheduled without being asked for.
class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual bool IsNotificationsAccepted() const = 0;
    virtual bool CanScheduleNotifications() const = 0;

    // Moments at which a platform may ask for permission. The callback may come inside the call.
    virtual void OnLaunchNotificationsRequest(Action onComplete) = 0;
    virtual void OnLevelCompleteNotificationsRequest(int level, Action onComplete) = 0;
    virtual void AskForDailyGiftNotifications(int level, Action onSuccess, Action onFail) = 0;

    // Replaces the gift reminder. The date is local; one outside tomorrow's daytime is moved.
    virtual void ScheduleDailyGiftNotifications(DateTime fireDate, int day) = 0;
};

}  // namespace qv
