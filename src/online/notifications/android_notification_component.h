/*
 * Declares the Android side of the reminders, which the notification manager drives through
 * INotificationComponent. Whether anything is scheduled depends on one thing, the data pointer
 * that Init stores.
 */
#pragma once

#include "online/notifications/notification_component.h"

namespace qv::online {

// Needs no permission, so it ignores the settings and answers every request at once.
class AndroidNotificationComponent final : public BaseBehaviour, public INotificationComponent {
public:
    // Passed to the system as the channel's id and also shown as its title.
    static constexpr const char* kMainChannel = "Important";
    static constexpr const char* kSubChannel = "Messages";
    // The two ids must stay different, since each schedule method cancels its own id before it
    // sets a new reminder.
    static constexpr int kIdDefault = 10000;
    static constexpr int kIdDailyGift = 10001;

    bool IsNotificationsAccepted() const override { return true; }
    // False before Init, and after it too if Init was given null; the schedule methods then return
    // without doing anything.
    bool CanScheduleNotifications() const override { return _data != nullptr; }
    void Init(const NotificationSettings& settings, NotificationDataComponent* data) override;

    void OnLaunchNotificationsRequest(int, Action onComplete) override { Call(onComplete); }
    void OnLevelCompleteNotificationsRequest(int, int, Action onComplete) override { Call(onComplete); }
    // The failure callback is dropped, as this request can't be refused here.
    void AskForDailyGiftNotifications(int, int, Action onSuccess, Action) override { Call(onSuccess); }

    void ScheduleDefaultNotification(bool isRandom) override;
    void ScheduleDailyGiftNotifications(DateTime fireDate, int day) override;
    void ClearDeliveredNotifications() override;
    void ClearScheduledNotifications() override;

private:
    // Borrowed, not owned: it must outlive this component's use of it.
    NotificationDataComponent* _data = nullptr;
};

}  // namespace qv::online
