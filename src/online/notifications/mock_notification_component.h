#pragma once

#include "online/notifications/notification_component.h"

namespace qv::online {

// For a device that keeps no reminders: it refuses them and schedules nothing, and the requests that start-up
// and the level-complete screen wait for still complete at once.
class MockNotificationComponent final : public BaseBehaviour, public INotificationComponent {
public:
    bool IsNotificationsAccepted() const override { return false; }
    bool CanScheduleNotifications() const override { return false; }
    void Init(const NotificationSettings&, NotificationDataComponent*) override {}

    void OnLaunchNotificationsRequest(int, Action onComplete) override { Call(onComplete); }
    void OnLevelCompleteNotificationsRequest(int, int, Action onComplete) override { Call(onComplete); }
    void AskForDailyGiftNotifications(int, int, Action, Action) override {}

    void ScheduleDefaultNotification(bool) override {}
    void ScheduleDailyGiftNotifications(DateTime, int) override {}
    void ClearDeliveredNotifications() override {}
    void ClearScheduledNotifications() override {}
};

}  // namespace qv::online
