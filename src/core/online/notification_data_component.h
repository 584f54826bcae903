#pragma once

#include "core/components/base_behaviour.h"
#include "core/records/archive.h"

namespace qv {

// A reminder: its local time of day, and the terms of its texts.
struct NotificationModel {
    int fireHour = 0;
    int fireMinutes = 0;
    std::string defaultMessage;
    std::vector<std::string> customMessages;
    QV_FIELDS(fireHour, fireMinutes, defaultMessage, customMessages)
};
using Notification = NotificationModel;

// What the reminders say, and when. The messages come translated and filled in.
class NotificationDataComponent : public BaseBehaviour {
public:
    virtual const Notification& DefaultNotification() const = 0;
    virtual const Notification& DailyGiftNotification() const = 0;
    virtual std::string GetRandomDefaultMessage() = 0;
    virtual std::string GetRandomDailyGiftMessage(int day) = 0;
};

}  // namespace qv
