/*
 * Turns the game's two reminders, a daily default one and a single one for the daily gift, into
 * local notifications. Init has to run first: it stores the source of the texts and times and
 * registers the channels. Each schedule method then cancels its own earlier reminder, works out a
 * time, and passes a filled LocalNotification to the centre.
 */
#include "online/notifications/android_notification_component.h"

#include "core/time/time_util.h"
#include "platform/notification_center.h"
#include "platform/platform.h"
#include "ui/localization/terms.h"

namespace qv::online {

namespace {

NotificationCenter& Center() {
    return Platform::Current().Get<NotificationCenter>();
}

void RegisterChannel(const std::string& id, std::string description) {
    // An existing channel is left untouched, so a changed description here doesn't reach a device
    // that already has it.
    if (Center().HasChannel(id)) return;
    Center().RegisterChannel({.id = id,
                              .title = id,
                              .description = std::move(description),
                              .importance = "high",
                              .canShowBadge = true,
                              .hasVibration = true,
                              .lockScreenVisibility = "public"});
}

LocalNotification Reminder(int id, std::string channel, std::string text, DateTime fireTime) {
    return {.id = id,
            .channel = std::move(channel),
            .text = std::move(text),
            .smallIcon = "logo_02",
            .fireTime = TimeUtil::ToSecondsUts(fireTime),
            .style = "big_text",
            .badgeNumber = 1,
            .group = "messages",
            .isGroupSummary = true};
}

DateTime FireTimeOn(DateTime date, const Notification& notification) {
    // The time of day in the given date is dropped first: 15:20 with fireHour 19 and fireMinutes
    // 30 gives 19:30 on that date.
    return date.Date().AddHours(notification.fireHour).AddMinutes(notification.fireMinutes);
}

}  // namespace

void AndroidNotificationComponent::Init(const NotificationSettings&, NotificationDataComponent* data) {
    _data = data;
    // Android needs a notification's channel to exist before it is posted, so both are registered
    // before anything can be scheduled.
    RegisterChannel(kMainChannel, "Important game notifications");
    RegisterChannel(kSubChannel, "Game messages");
    // Somebody who is playing needs no reminder.
    Center().OnReceived.Add(this, [](int id) { Center().Cancel(id); });
}

void AndroidNotificationComponent::ScheduleDefaultNotification(bool isRandom) {
    if (!CanScheduleNotifications()) return;
    Center().Cancel(kIdDefault);
    const Notification& notification = _data->DefaultNotification();
    const std::string text =
        isRandom ? _data->GetRandomDefaultMessage() : Terms::Current().Translate(notification.defaultMessage);
    const DateTime now = TimeUtil::Now();
    DateTime fireTime = FireTimeOn(now, notification);
    // At 20:15, a reminder set for 19:30 has passed for today and moves to tomorrow at 19:30.
    if (fireTime < now) fireTime = fireTime.AddDays(1);

    LocalNotification reminder = Reminder(kIdDefault, kMainChannel, text, fireTime);
    // The text is picked once, at scheduling, so the daily repeats show the same one until this
    // method runs again.
    reminder.repeatSeconds = TimeSpan::FromDays(1).WholeSeconds();
    Center().Schedule(reminder);
}

void AndroidNotificationComponent::ScheduleDailyGiftNotifications(DateTime fireDate, int day) {
    if (!CanScheduleNotifications()) return;
    Center().Cancel(kIdDailyGift);
    const DateTime tomorrow = TimeUtil::Now().Date().AddDays(1);
    // If today is Monday, a date before Tuesday 08:50 moves to Tuesday at the configured time. One
    // from 08:50 to 22:00 on Tuesday stays as given, and a later one moves to Wednesday at the
    // configured time.
    if (fireDate < tomorrow.AddHours(8).AddMinutes(50)) {
        fireDate = FireTimeOn(tomorrow, _data->DailyGiftNotification());
    } else if (fireDate > tomorrow.AddHours(22)) {
        // By then a day has been missed, and the gifts start over.
        fireDate = FireTimeOn(tomorrow.AddDays(1), _data->DailyGiftNotification());
        // Changes only the day that the message is chosen for, as the parameter is a copy.
        day = 1;
    }
    LocalNotification reminder =
        Reminder(kIdDailyGift, kSubChannel, _data->GetRandomDailyGiftMessage(day), fireDate);
    reminder.isCancelledOnTap = true;
    Center().Schedule(reminder);
}

void AndroidNotificationComponent::ClearDeliveredNotifications() {
    for (const int id : {kIdDefault, kIdDailyGift}) {
        // A reminder that is still waiting to fire is left in place.
        if (Center().IsDelivered(id)) Center().Cancel(id);
    }
}

void AndroidNotificationComponent::ClearScheduledNotifications() {
    // Covers everything the centre holds for cancelling, not just the two ids used here.
    Center().CancelAll();
}

}  // namespace qv::online
