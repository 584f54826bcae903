/*
 * Checks when the daily and the welcome gift open, what they pay and that they pay once, by moving
 * the game's clock, killing or restarting it, and comparing the wallet and the open dialogs. A
 * daily gift test begins with OpenFirstGift, which notes the coins that later gains are counted
 * from. It then moves on with DayAfter, going back to the home screen in between where the next
 * gift is to open, and may swap the rewards with SetLadder.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/features/daily_gift/daily_gift_config.h"
#include "core/features/i_feature_provider.h"
#include "core/online/i_notification_manager.h"
#include "core/player/i_player_data_controller.h"
#include "drive/game_view.h"
#include "features/daily_gift/daily_gift_controller.h"
#include "support/game_test.h"
#include "support/replaced_service.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 24 * 60 * 60;

// Looked up afresh at each call, because the tests relaunch the game. Keep a number from it across
// a relaunch, not the reference.
const PlayerData& Wallet() {
    return Service<IPlayerDataController>()->PlayerData();
}

// A phone that wants to be asked first.
struct AskingNotifications final : Object, INotificationManager {
    bool IsNotificationsAccepted() const override { return isAccepted; }
    bool CanScheduleNotifications() const override { return isAccepted; }
    // This request and the next complete at once, so that neither holds up the game.
    void OnLaunchNotificationsRequest(Action onComplete) override { Call(onComplete); }
    void OnLevelCompleteNotificationsRequest(int, Action onComplete) override { Call(onComplete); }
    void AskForDailyGiftNotifications(int, Action onSuccess, Action) override {
        // Kept instead of called, so that the test chooses the moment at which permission is
        // given.
        grant = std::move(onSuccess);
    }
    void ScheduleDailyGiftNotifications(DateTime, int day) override { days.push_back(day); }

    bool isAccepted = false;
    Action grant;
    std::vector<int> days;
};

class DailyGiftTest : public GameTest {
protected:
    // Set in the constructor, which runs before SetUp.
    DailyGiftTest() { hasDailyGift = true; }

    void OpenFirstGift() {
        Do("settle");
        // Read before the restart that opens the first gift, so its 25 coins count in Gained.
        startCoins = Wallet().coins;
        DoAll({"goto 1 4", "restart", "settle"});
    }

    // The day that the gift opens with after that long, or 0 if it does not open.
    int DayAfter(int seconds) {
        DoAll({fmt::format("away {}", seconds), "wait 0.5"});
        // Any open dialog counts as the gift, so a test with others open must also check which
        // ones they are.
        return drive::OpenDialogs().empty() ? 0 : StoredDay();
    }

    // The day of the last gift that opened. It stays in the record after the dialog has closed.
    int StoredDay() {
        return Do(fmt::format("record {}", daily_gift::DailyGiftController::Data::kKey))["value"]["dayCount"];
    }

    void SetLadder(std::string json) {
        StartRoutineOn(*this, Config<DailyGiftConfig>().SetRemoteConfig(std::move(json)));
        Do("wait 0.1");
    }

    int Gained() const { return Wallet().coins - startCoins; }

    int startCoins = 0;
};

TEST_F(DailyGiftTest, TheNextDayComesAfter24HoursAndTheFirstAgainAfter48) {
    OpenFirstGift();
    EXPECT_EQ(Gained(), 25);
    Do("reach home");
    // A minute short of a day gives nothing, and the minute added next makes the day full.
    EXPECT_EQ(DayAfter(kDay - 60), 0);
    EXPECT_EQ(DayAfter(60), 2);
    Do("reach home");
    // Just under 48 hours since the second gift still continues the row. The full 48 hours further
    // down start it again at day 1.
    EXPECT_EQ(DayAfter(2 * kDay - 60), 3);
    EXPECT_TRUE(IsShown("Day2/Taken/Check"));
    EXPECT_FALSE(IsShown("Day3/Taken/Check"));
    Do("reach home");
    EXPECT_EQ(DayAfter(2 * kDay), 1);
    EXPECT_EQ(Gained(), 25 + 35 + 50 + 25);

    DoAll({"reach home", "tap Play", "play 0"});
    EXPECT_EQ(DayAfter(kDay), 0) << "only the home screen gives it";
}

TEST_F(DailyGiftTest, TheSeventhDayPaysItsPackNeverOffersAVideoAndIsFollowedByTheFirst) {
    OpenFirstGift();
    // Only day 7 has rewards here, so days 2 to 6 open but pay nothing. It has a multiplier too,
    // and still must not show the button for a video.
    SetLadder(R"({"isEnable": true, "dailyGifts": [
        {"day": 7, "multiplier": 2, "rewards": [{"type": 0, "amount": 100}, {"type": 2, "amount": 3}]}]})");
    const int flowers = Wallet().HintAmount(HintType::Flower);
    for (int day = 2; day <= 7; ++day) {
        Do("reach home");
        ASSERT_EQ(DayAfter(kDay), day);
        EXPECT_FALSE(IsShown("Double"));
    }
    EXPECT_EQ(Gained(), 25 + 100);
    EXPECT_EQ(Wallet().HintAmount(HintType::Flower), flowers + 3);
    Do("reach home");
    EXPECT_EQ(DayAfter(kDay), 1);
}

TEST_F(DailyGiftTest, OnlyAWatchedVideoPaysMoreAndOnlyOnce) {
    OpenFirstGift();
    SetLadder(R"({"isEnable": true, "dailyGifts": [
        {"day": 2, "multiplier": 3, "rewards": [{"type": 0, "amount": 100}]}]})");
    Do("reach home");
    DayAfter(kDay);
    EXPECT_FALSE(IsShown("Plain/Collect"));
    // A skipped video leaves the plain 100 and brings up the button to collect without one.
    DoAll({"set ads skip", "tap Double", "wait 1", "settle"});
    EXPECT_EQ(Gained(), 25 + 100);
    EXPECT_TRUE(IsTappable("Plain/Collect"));

    DoAll({"set ads ok", "tap Double", "wait 1"});
    // Waits for the wallet to change, to look at the button right after the payment, when a second
    // tap could still do harm.
    RunUntil([this] { return Gained() != 25 + 100; }, 60);
    Do("wait 0.1");
    EXPECT_FALSE(IsTappable("Double"));
    Do("settle");
    // The multiplier of 3 makes 300 in all: the video adds 200 to the 100 already there, not
    // another 300.
    EXPECT_EQ(Gained(), 25 + 300);
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
}

// A purchase's notice is left up beneath the gift, out of reach: the video must not wait for it to close.
TEST_F(DailyGiftTest, OfflineOverANoticeThatIsUpAlreadyTheVideoGivesUpAndLeavesTheGiftToCollect) {
    OpenFirstGift();
    DoAll({"reach home", "set network off", "tap Store", "wait 1", "tap coins_240/Buy", "wait 1"});
    ASSERT_EQ(DayAfter(kDay), 2);
    // DayAfter would return the stored day for the notice alone, so the list confirms that the
    // gift itself is on top.
    ASSERT_THAT(drive::OpenDialogs(),
                ElementsAre("IMagicStoreDialog", "INoInternetDialog", "IDailyGiftDialog"));

    DoAll({"tap Double", "wait 2"});
    EXPECT_TRUE(IsTappable("Plain/Collect"));
    DoAll({"tap Plain/Collect", "settle"});
    EXPECT_EQ(Gained(), 25 + 35);
    // Collecting closes the gift and leaves the two dialogs beneath it as they were.
    EXPECT_THAT(drive::OpenDialogs(), ElementsAre("IMagicStoreDialog", "INoInternetDialog"));
    DoAll({"tap Ok", "settle", "check"});
}

TEST_F(DailyGiftTest, LeftOpenForDaysItGivesOneMoreGiftAndThenFreesTheHomeScreen) {
    OpenFirstGift();
    // The results are ignored: the first gift is still open and nothing more is paid until it
    // closes.
    DayAfter(kDay);
    DayAfter(kDay);
    EXPECT_EQ(Gained(), 25);
    Do("reach home");
    // The 50 is what day 3 pays in the first test; the 35 of day 2 is not paid.
    EXPECT_EQ(Gained(), 25 + 50);
    EXPECT_TRUE(IsTappable("Play"));
}

TEST_F(DailyGiftTest, WithoutALadderOrADialogNothingOpensAndNoDayIsUsedUp) {
    OpenFirstGift();
    Do("reach home");
    {
        // Declared before the replacement that refers to it, so it is destroyed after it. The
        // block ends before the ladder is emptied, to try each lack by itself.
        EmptyDialogFactory none;
        const ReplacedService<IDialogFactory> factory(none);
        EXPECT_EQ(DayAfter(kDay), 0);
        EXPECT_FALSE(Service<IFeatureProvider>()->DailyGiftController()->TryShow());
    }
    SetLadder(R"({"isEnable": true})");
    EXPECT_EQ(DayAfter(60), 0);
    // Still day 1, although the next gift had been due twice: a gift that could not open leaves
    // the count alone.
    EXPECT_EQ(StoredDay(), 1);
}

TEST_F(DailyGiftTest, AClockMovedBackGivesNothingUntilADayAfterTheLastGift) {
    OpenFirstGift();
    Do("reach home");
    Relaunch(-2 * kDay);
    Do("settle");
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
    // Two days back and two days on bring the clock to about the time of the last gift, so a full
    // day is still to pass.
    EXPECT_EQ(DayAfter(2 * kDay), 0);
    EXPECT_EQ(DayAfter(kDay), 2);
}

TEST_F(DailyGiftTest, WithoutPermissionItAsksOnClosingAndRemindsOnceThatIsGranted) {
    OpenFirstGift();
    Do("reach home");
    AskingNotifications phone;
    const ReplacedService<INotificationManager> notifications(phone);
    DayAfter(kDay);
    // Nothing is asked while the gift is open; the request comes when going home closes it.
    EXPECT_FALSE(phone.grant);
    Do("reach home");
    ASSERT_TRUE(phone.grant);
    EXPECT_THAT(phone.days, IsEmpty());
    // Set before the callback runs, so that whatever it calls finds the permission given. The
    // reminder is then for day 3, the one after the gift just taken.
    phone.isAccepted = true;
    phone.grant();
    EXPECT_THAT(phone.days, ElementsAre(3));
}

TEST_F(DailyGiftTest, ItsReminderIsForTheMomentWhenTheNextOneIsDue) {
    // In this notation the sign is reversed: the zone is three hours ahead of UTC. A mix-up of
    // local time and UTC would shift the reminder by three hours and fail the test.
    zone.Set("<+03>-3");
    now = "2026-12-17T15:30:00";
    OpenFirstGift();
    std::vector<std::string> times;
    for (const Json& entry : Log("notifications")) {
        if (entry["name"] == "scheduled") times.push_back(entry["fire_time"]);
    }
    // Seconds are left out of the comparison, as some pass before the gift opens.
    EXPECT_THAT(times, testing::Contains(testing::StartsWith("2026-12-18T15:30")));
}

class WelcomeGiftTest : public GameTest {};

TEST_F(WelcomeGiftTest, KilledWhileItIsOpenItComesBackUntilItIsPaidOnce) {
    DoAll({"settle", "goto 1 4", "play 0", "solve", "reach level_complete", "tap Next", "wait 2", "settle"});
    const int coins = Wallet().coins;
    DoAll({"kill", "settle"});
    ASSERT_THAT(drive::OpenDialogs(), ElementsAre("IWelcomeGiftDialog"));
    // Killed 0.6 s after the tap: the payment must be stored by then, and the gift must not come
    // back to pay again.
    DoAll({"tap Collect", "wait 0.6", "kill", "settle"});
    EXPECT_EQ(Wallet().coins, coins + 150);
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
}

TEST_F(WelcomeGiftTest, ItComesBeforeItsLevelIsCollectedByTheBackdropTooAndNeverComesAgain) {
    DoAll({"settle", "goto 1 4", "play 0", "solve", "reach level_complete", "tap Next", "wait 2", "settle"});
    ASSERT_THAT(drive::OpenDialogs(), ElementsAre("IWelcomeGiftDialog"));
    const int coins = Wallet().coins;
    // Two taps on the same spot beside the gift: the first collects it and the second must not pay
    // another 150.
    DoAll({"tap 10 900", "tap 10 900", "wait 3"});
    EXPECT_EQ(Wallet().coins, coins + 150);
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());

    // Going back to the same level and finishing it again must not bring the gift a second time.
    DoAll({"goto 1 4", "restart", "play 0", "solve", "reach level_complete", "tap Next", "wait 2", "settle"});
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
}

}  // namespace
}  // namespace qv::test
