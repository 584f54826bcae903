#pragma once

#include "core/online/notification_data_component.h"
#include "core/online/notification_settings_config.h"
#include "core/time/date_time.h"

namespace qv::online {

// What one kind of phone does about reminders and the permission for them.
class INotificationComponent {
public:
    virtual ~INotificationComponent() = default;

    virtual bool IsNotificationsAccepted() const = 0;
    virtual bool CanScheduleNotifications() const = 0;
    virtual void Init(const NotificationSettings& settings, NotificationDataComponent* data) = 0;

    // Start-up and the level-complete screen wait for these callbacks.
    virtual void OnLaunchNotificationsRequest(int sessionCount, Action onComplete) = 0;
    virtual void OnLevelCompleteNotificationsRequest(int sessionCount, int level, Action onComplete) = 0;
    virtual void AskForDailyGiftNotifications(int sessionCount, int level, Action onSuccess,
                                              Action onFail) = 0;

    virtual void ScheduleDefaultNotification(bool isRandom) = 0;
    virtual void ScheduleDailyGiftNotifications(DateTime fireDate, int day) = 0;
    virtual void ClearDeliveredNotifications() = 0;
    virtual void ClearScheduledNotifications() = 0;
};

}  // namespace qv::online
