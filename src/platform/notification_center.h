#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/base/signal.h"
#include "platform/fault_switch.h"
#include "platform/log_file.h"

namespace qv {

class Platform;

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
    std::string importance = "default";
    bool canShowBadge = false;
    bool hasLights = false;
    bool hasVibration = false;
    bool canBypassDoNotDisturb = false;
    std::string lockScreenVisibility = "private";
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string text;
    std::string smallIcon;
    std::int64_t fireTime = 0;       // Unix seconds
    std::int64_t repeatSeconds = 0;  // 0: once
    bool isCancelledOnTap = false;
    std::string style;
    int badgeNumber = 0;
    std::string group;
    bool isGroupSummary = false;
};

// The device's local notifications. The schedule lives in notifications.json and is delivered by the
// clock, to logs/notifications.log and the journal. What fell due while the app was away or closed is
// delivered when it returns. While it fails, nothing is scheduled; while it stalls, nothing is delivered.
class NotificationCenter : public Object {
public:
    explicit NotificationCenter(Platform& platform);

    bool HasChannel(const std::string& id) const { return _channels.contains(id); }
    void RegisterChannel(const NotificationChannel& channel);

    // Replaces the scheduled one with the same id.
    void Schedule(const LocalNotification& notification);

    // Both take it off the schedule and out of the tray.
    void Cancel(int id);
    void CancelAll();

    // Whether it is in the tray.
    bool IsDelivered(int id);
    const std::map<int, LocalNotification>& Scheduled() const { return _scheduled; }

    // The player's switch in the system settings. While it is off, what falls due is dropped.
    void SetPermitted(bool isPermitted) { _isPermitted = isPermitted; }

    // With the id of one that was delivered while the app was running.
    Signal<int> OnReceived;

    FaultSwitch fault;

private:
    std::vector<int> DeliverDue();
    void Report(std::string_view what, const LocalNotification& notification);
    void Load();
    void Save();

    Platform& _platform;
    LogFile _file;
    std::map<std::string, NotificationChannel> _channels;
    std::map<int, LocalNotification> _scheduled;
    std::set<int> _tray;
    bool _isPermitted = true;
};

}  // namespace qv
