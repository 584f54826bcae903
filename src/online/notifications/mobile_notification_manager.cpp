/*
 * Connects the reminders to the life of the app. OnInit creates the platform component, and after
 * initialization a routine waits for the player data before it schedules the first reminder, adds
 * the listeners and reports ready. From then on, each change of the app's status and the quit
 * event renew the default reminder. The remaining calls are forwarded to the component, some with
 * the session count added.
 */
#include "online/notifications/mobile_notification_manager.h"

#include "core/bootstrap/app_session_data.h"
#include "core/bootstrap/startup_wait.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/player/i_player_data_controller.h"
#include "engine/loop/engine.h"
#include "online/notifications/android_notification_component.h"
#include "ui/notifications/localized_notification_data_component.h"

namespace qv::online {

void MobileNotificationManager::OnInit(IBootstrapController& controller) {
    _sessionCount = controller.Session().sessionCount;
    _notificationComponent = &GetNode().Add<AndroidNotificationComponent>();
    // The data pointer is handed over once, here, so dataComponent must be set before OnInit; a
    // later change to it wouldn't reach the component.
    _notificationComponent->Init(Config<NotificationSettingsConfig>().Settings(), dataComponent);
}

void MobileNotificationManager::OnInitializationCompleted() {
    // The wait runs as a routine, so this method returns at once and the item becomes ready only
    // later, in OnPlayerDataReady.
    StartRoutine(WaitForPlayerData());
}

// No time limit: start-up waits for this item, so giving up would hang it.
Routine MobileNotificationManager::WaitForPlayerData() {
    co_await WaitForStartUp("the player data", [this] { return _playerDataController->IsInitialized(); });
    OnPlayerDataReady();
}

void MobileNotificationManager::OnPlayerDataReady() {
    // False picks the translated default message; the random ones are for when the player leaves.
    _notificationComponent->ScheduleDefaultNotification(false);
    _eventDispatcher->AddListener(events::kAppStatusChanged, this,
                                  &MobileNotificationManager::OnAppStatusChanged);
    // Renews the reminder on quitting as well, with a random text, so it doesn't depend on a
    // status event coming first.
    Engine::Current().OnQuit.Add(this, [this] { _notificationComponent->ScheduleDefaultNotification(true); });
    // Comes last, so whoever waits for this item finds the first reminder and the listeners
    // already in place.
    SetReady();
}

void MobileNotificationManager::OnAppStatusChanged(const AppStatusEvent& event) {
    if (!CanScheduleNotifications()) return;
    _notificationComponent->ClearDeliveredNotifications();
    // Runs in both directions. On return isActive is true and the fixed message is set; on leaving
    // it is false and a random one is. Either way the fire time is worked out anew.
    _notificationComponent->ScheduleDefaultNotification(!event.isActive);
}

bool MobileNotificationManager::IsNotificationsAccepted() const {
    // Like the other forwarding methods, this needs the component that OnInit creates and doesn't
    // check for it.
    return _notificationComponent->IsNotificationsAccepted();
}

bool MobileNotificationManager::CanScheduleNotifications() const {
    return _notificationComponent->CanScheduleNotifications();
}

void MobileNotificationManager::OnLaunchNotificationsRequest(Action onComplete) {
    // The session count comes from the start of this run, so callers don't have to know it.
    _notificationComponent->OnLaunchNotificationsRequest(_sessionCount, std::move(onComplete));
}

void MobileNotificationManager::OnLevelCompleteNotificationsRequest(int level, Action onComplete) {
    _notificationComponent->OnLevelCompleteNotificationsRequest(_sessionCount, level, std::move(onComplete));
}

void MobileNotificationManager::AskForDailyGiftNotifications(int level, Action onSuccess, Action onFail) {
    _notificationComponent->AskForDailyGiftNotifications(_sessionCount, level, std::move(onSuccess),
                                                         std::move(onFail));
}

void MobileNotificationManager::ScheduleDailyGiftNotifications(DateTime fireDate, int day) {
    // No check here: the component itself decides whether it can schedule, and adjusts the date
    // and day.
    _notificationComponent->ScheduleDailyGiftNotifications(fireDate, day);
}

MobileNotificationManager& BuildNotificationManager(Node& node) {
    auto& manager = node.Add<MobileNotificationManager>();
    // Set right after the manager is added, because OnInit reads this pointer to initialize the
    // component.
    manager.dataComponent = &node.Add<LocalizedNotificationDataComponent>();
    return manager;
}

}  // namespace qv::online
