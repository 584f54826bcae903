/*
 * Checks the reminders that the game leaves with the platform's notification center: a daily one
 * for the evening and one for the daily gift. The tests move the clock by waiting, leaving or
 * restarting, then read the notification log and the center's own state. As reading empties the
 * log, each check covers only what happened since the last one. The last test puts the mock
 * component beside the real one and shows that it leaves no trace.
 */
#include "core/online/i_notification_manager.h"
#include "core/registry/services.h"
#include "online/notifications/mock_notification_component.h"
#include "platform/notification_center.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDaily = 10000;
constexpr int kGift = 10001;
constexpr const char* kPlainText = "Time for a quiet moment with a few words?";

class RemindersTest : public GameTest {
protected:
    // In this notation the sign is reversed: -3 means three hours ahead of UTC. It is set in the
    // constructor, before the game runs, because the expected times are local.
    RemindersTest() { zone.Set("<+03>-3"); }

    // One field of each entry of that kind since the log was last read.
    std::vector<std::string> Logged(std::string_view kind, int id, const char* field = "fire_time") {
        std::vector<std::string> values;
        for (const Json& entry : Log("notifications")) {
            if (entry["name"] == kind && entry["id"] == id) values.push_back(entry[field]);
        }
        return values;
    }

    NotificationCenter& Center() { return GetDriver().GetPlatform().Get<NotificationCenter>(); }

    Service<INotificationManager> notifications;
};

TEST_F(RemindersTest, TheDailyOneIsForTheNextSevenInTheEveningAndChannelsAreMadeOnce) {
    Do("settle");
    EXPECT_THAT(LogNames("notifications"), ElementsAre("channel", "channel", "scheduled"));
    Do("away 60");
    // An absence schedules twice, on leaving and on coming back, under the same id. The next check
    // shows that only the second has the plain text.
    EXPECT_THAT(Logged("scheduled", kDaily), ElementsAre("2026-12-17T19:00:00", "2026-12-17T19:00:00"));
    Do("away 60");
    EXPECT_THAT(Logged("scheduled", kDaily, "text"), ElementsAre(testing::Ne(kPlainText), kPlainText));

    // Ten hours carry the clock past 19:00: the one made on leaving is still for the 17th, the one
    // made on return for the 18th.
    Do("away 36000");
    EXPECT_THAT(Logged("scheduled", kDaily), ElementsAre("2026-12-17T19:00:00", "2026-12-18T19:00:00"));
    DoAll({"restart", "settle"});
    EXPECT_THAT(LogNames("notifications"), testing::Not(testing::Contains("channel")));
}

TEST_F(RemindersTest, ItIsDeliveredEachDayWhileTheGameIsAwayOrClosedIfPermitted) {
    // Two days away bring two deliveries from a single scheduling, so it repeats daily; on return
    // the delivered one is cleared away.
    DoAll({"settle", "away 172800"});
    EXPECT_THAT(Logged("delivered", kDaily), ElementsAre("2026-12-17T19:00:00", "2026-12-18T19:00:00"));
    EXPECT_FALSE(Center().IsDelivered(kDaily));

    DoAll({"restart 86400", "settle"});
    EXPECT_THAT(Logged("delivered", kDaily, "text"), ElementsAre(testing::Ne(kPlainText)));

    Center().SetPermitted(false);
    Do("away 86400");
    EXPECT_THAT(Logged("delivered", kDaily), IsEmpty());
}

TEST_F(RemindersTest, OneThatArrivesDuringPlayIsTakenBack) {
    now = "2026-12-17T18:59:50";
    // The wait ends at 19:00 sharp with the game in front, so the reminder is logged as delivered
    // and then removed from both lists.
    DoAll({"settle", "wait 10"});
    EXPECT_THAT(Logged("delivered", kDaily), ElementsAre("2026-12-17T19:00:00"));
    EXPECT_FALSE(Center().Scheduled().contains(kDaily));
    EXPECT_FALSE(Center().IsDelivered(kDaily));
}

TEST_F(RemindersTest, TheGiftReminderKeepsToTomorrowsDaytime) {
    Do("settle");
    // Times from 8:50 to 22:00 are kept, ends included. Earlier ones move to 11:00 the same day,
    // and later ones to 11:00 the day after, where the text speaks of day 1 instead of the 5
    // passed in.
    const std::tuple<DateTime, const char*, const char*> cases[] = {
        {{2026, 12, 18, 8, 49}, "2026-12-18T11:00:00", "5"},
        {{2026, 12, 18, 8, 50}, "2026-12-18T08:50:00", "5"},
        {{2026, 12, 18, 22, 0}, "2026-12-18T22:00:00", "5"},
        {{2026, 12, 18, 22, 1}, "2026-12-19T11:00:00", "1"},
    };
    for (const auto& [wanted, fireTime, day] : cases) {
        notifications->ScheduleDailyGiftNotifications(wanted, 5);
        EXPECT_THAT(Logged("scheduled", kGift), ElementsAre(fireTime));
        EXPECT_THAT(Center().Scheduled().at(kGift).text, testing::HasSubstr(day)) << fireTime;
    }
    Do("away 432000");
    // Five days away give just one delivery: unlike the daily one, this does not repeat.
    EXPECT_THAT(Logged("delivered", kGift, "channel"), ElementsAre("Messages"));
}

TEST_F(RemindersTest, WithoutRemindersTheWaitsStillEndButNothingIsAskedOrKept) {
    Do("settle");
    // Clears out the real component's entries, so that the empty log at the end speaks for the
    // mock alone.
    Log("notifications");
    auto& mock = GetDriver().GetEngine().Scene().Root().Add<online::MockNotificationComponent>();
    mock.Init({}, nullptr);
    std::vector<std::string> calls;
    const auto call = [&calls](const char* name) { return [&calls, name] { calls.emplace_back(name); }; };
    mock.OnLaunchNotificationsRequest(1, call("launch"));
    mock.OnLevelCompleteNotificationsRequest(1, 20, call("level"));
    // Neither answer may come: the player was not asked, so there is nothing to accept or refuse.
    mock.AskForDailyGiftNotifications(1, 20, call("accepted"), call("refused"));
    mock.ScheduleDefaultNotification(true);
    mock.ScheduleDailyGiftNotifications(DateTime(2026, 12, 18, 12, 0), 2);
    mock.ClearScheduledNotifications();

    EXPECT_THAT(calls, ElementsAre("launch", "level"));
    EXPECT_FALSE(mock.IsNotificationsAccepted());
    EXPECT_FALSE(mock.CanScheduleNotifications());
    EXPECT_THAT(Log("notifications"), IsEmpty());
    EXPECT_TRUE(Center().Scheduled().contains(kDaily)) << "the real reminders are left alone";
}

}  // namespace
}  // namespace qv::test
