/*
 * Keeps a schedule of notifications and a tray of delivered ids, and moves entries from one to the
 * other as the clock passes their times. DeliverDue does that work. It runs at construction, on
 * pause and at each checkpoint, and also before the schedule or the tray is changed or asked about
 * by id, so those calls work on the state as of now. Changes are saved to the state file at once
 * and reported to the journal and the log.
 */
#include "platform/notification_center.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "platform/journal.h"
#include "platform/local_time.h"
#include "platform/platform.h"
#include "platform/state_file.h"

namespace qv {

// These macros read each field as required. A stored object that lacks one throws, so after adding
// a field an older file stops loading at that point.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, title, description, importance, canShowBadge,
                                   hasLights, hasVibration, canBypassDoNotDisturb, lockScreenVisibility)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, channel, text, smallIcon, fireTime, repeatSeconds,
                                   isCancelledOnTap, style, badgeNumber, group, isGroupSummary)

namespace {

constexpr std::string_view kFile = "notifications.json";
// Limits one catch-up to 31 reports: the latest one due and the 30 before it.
constexpr std::int64_t kMostRepeatsCaughtUp = 30;
constexpr std::int64_t kLatestTime = 253'402'300'799;

// Both Schedule and Load check this, so DeliverDue can count on a repeat that is not negative and
// on sums that do not overflow.
bool HasSaneTimes(const LocalNotification& notification) {
    return notification.fireTime >= 0 && notification.fireTime <= kLatestTime &&
           notification.repeatSeconds >= 0 && notification.repeatSeconds <= kLatestTime;
}

}  // namespace

NotificationCenter::NotificationCenter(Platform& platform)
    : _platform(platform), _file(platform.GetDataFiles(), "logs/notifications.log") {
    // The stored schedule has to be there before what fell due can be delivered.
    Load();
    DeliverDue();
    Engine::Current().OnPause.Add(this, [this] { DeliverDue(); });
    Engine::Current().OnCheckpoint.Add(this, [this] {
        // Only this path raises OnReceived. It loops over a returned list, so a handler may
        // schedule or cancel.
        for (const int id : DeliverDue()) OnReceived.Invoke(id);
    });
}

void NotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    _channels[channel.id] = channel;
    _platform.GetJournal().Add(Journal::kNotifications, "channel",
                               {{"channel", channel.id}, {"description", channel.description}});
    Save();
}

void NotificationCenter::Schedule(const LocalNotification& notification) {
    // Delivers first, because an entry with the same id that is already due would otherwise be
    // replaced unseen. A refused notification leaves the old entry in place.
    DeliverDue();
    if (fault.GetMode() == FaultSwitch::Mode::Failing || !HasSaneTimes(notification)) return;
    _scheduled[notification.id] = notification;
    Report("scheduled", notification);
    Save();
}

void NotificationCenter::Cancel(int id) {
    DeliverDue();
    // The sum makes both erasures run; with a logical "or" the tray would be skipped.
    if (_scheduled.erase(id) + _tray.erase(id) == 0) return;
    _platform.GetJournal().Add(Journal::kNotifications, "cancelled", {{"id", std::int64_t{id}}});
    _file.Append(fmt::format("cancelled {}", id));
    Save();
}

void NotificationCenter::CancelAll() {
    // Gathers the ids in a copy, since Cancel changes both containers; an id in both is cancelled
    // once.
    std::set<int> ids = _tray;
    for (const auto& entry : _scheduled) ids.insert(entry.first);
    for (const int id : ids) Cancel(id);
}

bool NotificationCenter::IsDelivered(int id) {
    DeliverDue();
    return _tray.contains(id);
}

std::vector<int> NotificationCenter::DeliverDue() {
    const std::int64_t now = Engine::Current().GetClock().UnixMillis() / 1000;
    const auto isDue = [now](const auto& entry) { return entry.second.fireTime <= now; };
    // With nothing due it returns early, which spares a save at every checkpoint. While stalled,
    // entries stay scheduled and are delivered later.
    if (fault.GetMode() == FaultSwitch::Mode::Stalled || std::ranges::none_of(_scheduled, isDue)) return {};

    std::vector<int> delivered;
    for (auto& [id, due] : _scheduled) {
        if (due.fireTime > now) continue;
        const bool isShown = _isPermitted && HasChannel(due.channel);
        // With a time of 1000, a repeat of 60 and now at 1130, repeats is 130 / 60 = 2. The loop
        // reports 1000, 1060 and 1120 and leaves the time at 1180. With 100 repeats, 70 are
        // skipped by moving the time forward.
        const std::int64_t repeats = due.repeatSeconds > 0 ? (now - due.fireTime) / due.repeatSeconds : 0;
        const std::int64_t skipped = std::max<std::int64_t>(0, repeats - kMostRepeatsCaughtUp);
        due.fireTime += skipped * due.repeatSeconds;
        for (std::int64_t i = skipped; i <= repeats; ++i, due.fireTime += due.repeatSeconds) {
            Report(isShown ? "delivered" : "blocked", due);
        }
        // The id is listed once, however many repeats were reported.
        if (isShown) delivered.push_back(id);
    }
    _tray.insert(delivered.begin(), delivered.end());
    // Repeating entries have moved past now, so this removes just those that fire once, the
    // blocked ones included.
    std::erase_if(_scheduled, isDue);
    Save();
    return delivered;
}

void NotificationCenter::Report(std::string_view what, const LocalNotification& notification) {
    const std::string time = FormatCivilTime(LocalFromUnix(notification.fireTime));
    _platform.GetJournal().Add(Journal::kNotifications, what,
                               {{"id", std::int64_t{notification.id}},
                                {"channel", notification.channel},
                                {"text", notification.text},
                                {"fire_time", time},
                                {"repeat_seconds", notification.repeatSeconds}});
    _file.Append(fmt::format("{} {} for {}: {}", what, notification.id, time, notification.text));
}

void NotificationCenter::Load() {
    const nlohmann::json state = ReadStateFile(_platform.GetDataFiles(), kFile);
    if (state.empty()) return;
    try {
        state.at("channels").get_to(_channels);
        state.at("tray").get_to(_tray);
        for (const auto& stored : state.at("scheduled").get<std::vector<LocalNotification>>()) {
            // Entries with bad times are dropped singly; the rest still load.
            if (HasSaneTimes(stored)) _scheduled[stored.id] = stored;
        }
    } catch (const nlohmann::json::exception& error) {
        // What was read before the error is kept.
        log::Warning("{} | unreadable: {}", kFile, error.what());
    }
}

void NotificationCenter::Save() {
    std::vector<LocalNotification> scheduled;
    scheduled.reserve(_scheduled.size());
    for (const auto& entry : _scheduled) scheduled.push_back(entry.second);
    WriteStateFile(_platform.GetDataFiles(), kFile,
                   {{"channels", _channels}, {"scheduled", scheduled}, {"tray", _tray}});
}

}  // namespace qv
