/*
 * Holds the terms for asking permission to notify at three moments, with one block of the same
 * shape for each. The config base gets them under the name "notif_setup".
 */
#pragma once

#include "core/config/base_config.h"

namespace qv {

struct NotifRequestSettingsModel {
    // Off unless the settings say otherwise, so a block left at its defaults reads as disabled.
    bool isEnable = false;
    bool isCustomPopupEnable = false;
    int levelRequired = 0;
    std::vector<int> appLaunchSessions;
    QV_FIELDS(isEnable, isCustomPopupEnable, levelRequired, appLaunchSessions)
};
using NotifRequestSettings = NotifRequestSettingsModel;

// When to ask for permission to notify. A platform that needs none ignores them.
struct NotificationSettingsModel {
    NotifRequestSettingsModel notifRequestOnLaunch;
    NotifRequestSettingsModel notifRequestOnDailyGift;
    NotifRequestSettingsModel notifRequestOnLevelComplete;
    QV_FIELDS(notifRequestOnLaunch, notifRequestOnDailyGift, notifRequestOnLevelComplete)
};
using NotificationSettings = NotificationSettingsModel;

struct NotificationSettingsConfig : SettingsConfig<NotificationSettingsModel> {
    NotificationSettingsConfig() : SettingsConfig("notif_setup") {}
};

}  // namespace qv
