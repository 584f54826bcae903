/*
 * Declares the start-up item behind INotificationManager, which leaves the platform's own work to
 * an INotificationComponent. BuildNotificationManager puts it on a node together with its source
 * of texts, and the bootstrap calls then create the component and start the reminders.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/online/i_notification_manager.h"
#include "online/notifications/notification_component.h"

namespace qv {
class IEventDispatcher;
class IPlayerDataController;
struct AppStatusEvent;
}  // namespace qv

namespace qv::online {

class MobileNotificationManager final
    : public BootstrapItem<MobileNotificationManager, INotificationManager> {
public:
    bool IsNotificationsAccepted() const override;
    bool CanScheduleNotifications() const override;
    void OnLaunchNotificationsRequest(Action onComplete) override;
    void OnLevelCompleteNotificationsRequest(int level, Action onComplete) override;
    void AskForDailyGiftNotifications(int level, Action onSuccess, Action onFail) override;
    void ScheduleDailyGiftNotifications(DateTime fireDate, int day) override;

    // Without it nothing is scheduled.
    NotificationDataComponent* dataComponent = nullptr;

private:
    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;
    Routine WaitForPlayerData();
    // Runs once, at the end of WaitForPlayerData; a second run would add the listeners again.
    void OnPlayerDataReady();
    void OnAppStatusChanged(const AppStatusEvent& event);

    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerDataController;
    // Null until OnInit, so the public methods may be called only after that. The component is
    // added to this item's node, and nothing here deletes it.
    INotificationComponent* _notificationComponent = nullptr;
    // Copied from the session in OnInit and not changed afterwards.
    int _sessionCount = 0;
};

// Adds both components to the node and returns the manager with dataComponent already set.
MobileNotificationManager& BuildNotificationManager(Node& node);

}  // namespace qv::online
