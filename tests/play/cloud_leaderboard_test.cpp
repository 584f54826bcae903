/*
 * Runs the social player component against a database with one rival, Ann, and checks the monthly
 * and all-time boards, the countdown to the next month and recovery from failures. Prepare has to
 * come first, as it writes Ann's records and sets player; Start then initializes the component and
 * waits for it. Boards are fetched by coroutines, which Rows drives by running frames until they
 * finish, and compared as plain lines of place, name and score.
 */
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/online/i_net_manager.h"
#include "core/time/time_util.h"
#include "online/cloud/social_player_component.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using online::SocialPlayerComponent;
using testing::ElementsAre;
using Mode = FaultSwitch::Mode;

// The task is taken by value because the coroutine's frame has to own it across the suspension.
// The rows are reached through a pointer and must outlive the routine, which Rows ensures by
// waiting for its end.
Routine Describe(Task<SocialPlayerComponent::Board> fetch, std::vector<std::string>* rows) {
    const SocialPlayerComponent::Board board = co_await std::move(fetch);
    for (const LeaderboardEntryDTO& row : board) {
        rows->push_back(fmt::format("{} {} {}", row.place, row.isPlayer ? "me" : row.nickname, row.score));
    }
}

class CloudLeaderboardTest : public GameTest {
protected:
    RealtimeDatabase& Database() { return GetDriver().GetPlatform().Get<RealtimeDatabase>(); }

    // Adds the component to the running game, in which Ann played in November and in December.
    void Prepare() {
        Do("settle");
        Database().UpdateChildren("prod/player-profile", {"ann", R"({"name": "Ann"})"}, nullptr);
        Database().UpdateChildren("prod/score", {"ann", R"({"score": 90})"}, nullptr);
        Database().UpdateChildren("prod/leaderboard/26-11-01", {"ann", R"({"score": 70})"}, nullptr);
        // A month's score is the total less the total at its start: 90 - 70 gives Ann the 20 that
        // the boards below show for December.
        Database().UpdateChildren("prod/leaderboard/26-12-01",
                                  {"ann", R"({"score": 90, "startMonthWithScore": 70})"}, nullptr);
        player = &GetDriver().GetEngine().Scene().Root().Add<SocialPlayerComponent>();
        player->Inject(*Service<ICloudComponent>()->CloudAuth());
    }

    void Start() {
        player->TryInit();
        RunUntil([this] { return player->IsInitialized(); });
    }

    std::vector<std::string> Rows(Task<SocialPlayerComponent::Board> fetch) {
        std::vector<std::string> rows;
        const RoutineHandle handle = StartRoutineOn(*this, Describe(std::move(fetch), &rows));
        RunUntil([&] { return !handle.IsRunning(); });
        return rows;
    }
    std::vector<std::string> Monthly() { return Rows(player->FetchMonthlyLeaderboardAsync()); }

    // Null until Prepare has added the component to the scene, whose root node holds it.
    SocialPlayerComponent* player = nullptr;
};

TEST_F(CloudLeaderboardTest, ItJoinsBothBoardsOnceTheNetworkComesAndIsOnlineOnlyBriefly) {
    Prepare();
    Do("set network off");
    player->TryInit();
    Do("wait 1");
    // Without a network the start is still pending, and a fetch gives an empty board instead of
    // hanging.
    EXPECT_THAT(Monthly(), testing::IsEmpty());
    Do("set network on");
    Service<INetManager>()->IsNetworkEnable();
    RunUntil([this] { return player->IsInitialized(); });

    player->UpdateScore(30);
    // The same 30 points rank first against Ann's 20 of this month and second against her 90 of
    // all time.
    EXPECT_THAT(Monthly(), ElementsAre("1 me 30", "2 Ann 20"));
    EXPECT_THAT(Rows(player->FetchAllTimeLeaderboardAsync()), ElementsAre("1 Ann 90", "2 me 30"));
    EXPECT_TRUE(Database().IsOnline());
    Do("wait 4");
    for (int level = 1; level <= 5; ++level) {
        // Checked before each event, so four finished levels leave the database offline and the
        // fifth brings it back.
        EXPECT_FALSE(Database().IsOnline());
        Service<IEventDispatcher>()->TriggerEvent(events::kGameLevelFinishBegin, {});
    }
    EXPECT_TRUE(Database().IsOnline());
}

TEST_F(CloudLeaderboardTest, EarlyInAMonthTheBoardIsFilledFromTheOneBefore) {
    now = "2026-12-07T10:00:00";
    Prepare();
    Start();
    // The last row comes from November's board. Ann's 70 points of that month are not carried
    // over: she is listed again with 0.
    EXPECT_THAT(Monthly(), ElementsAre("1 Ann 20", "2 me 0", "3 Ann 0"));
}

TEST_F(CloudLeaderboardTest, TheCountdownEndsInANewBoard) {
    // Twelve seconds before the new year, so the countdown runs out within the test.
    now = "2026-12-31T23:59:48";
    Prepare();
    std::vector<std::int64_t> ticks;
    bool isNewMonth = false;
    player->OnMonthlyTimerChanged.Add([&](TimeSpan left) { ticks.push_back(left.WholeSeconds()); });
    player->OnMonthlyTimerComplete.Add([&] { isNewMonth = true; });
    Start();
    RunUntil([&] { return isNewMonth; });
    // Must hold before the last four ticks are taken, or the iterator would point before the start
    // of the vector.
    ASSERT_GE(ticks.size(), 4u);
    // The old month runs down to 0, and the next tick already counts towards the end of January,
    // more than 30 days off.
    EXPECT_THAT(std::vector(ticks.end() - 4, ticks.end()), ElementsAre(1, 0, 0, testing::Gt(30 * 86400)));
    EXPECT_THAT(Monthly(), ElementsAre("1 me 0", "2 Ann 0"));
}

TEST_F(CloudLeaderboardTest, TheCountdownKeepsToTheClockThroughAnHourOfUnevenFrames) {
    Prepare();
    TimeSpan left;
    player->OnMonthlyTimerChanged.Add([&](TimeSpan timeLeft) { left = timeLeft; });
    Start();

    // An hour of frames of 1/60, 13/60 and 25/60 of a second in turn. Waits of a second that were added up
    // would each run late by part of a frame.
    for (int frame = 0; frame < 3600 * 60 / 13; ++frame) {
        // Adds 0, 12/60 or 24/60 of a second to the frame's own 1/60. The average is 13/60, so
        // 216000 / 13 = 16615 frames make up the hour.
        GetDriver().GetClock().Advance(frame % 3 * 0.2);
        GetDriver().RunFrames();
    }
    const TimeSpan due =
        TimeUtil::ToNextMonthDateUtc(player->GetServerTimeUtc()) - player->GetServerTimeUtc();
    EXPECT_NEAR(left.WholeSeconds(), due.WholeSeconds(), 1);
}

TEST_F(CloudLeaderboardTest, AFailedNewMonthIsTriedAgainAndOpensTheCurrentMonth) {
    Prepare();
    Start();
    Database().fault.SetMode(Mode::Failing);
    // 60 days from 17 December lead to 15 February, past a whole month, and the switch to the new
    // board fails on the way.
    DoAll({"away 5184000", "wait 1"});
    Database().fault.SetMode(Mode::Working);
    DoAll({"away 1", "wait 1"});
    player->UpdateScore(8);
    Do("wait 0.1");

    // A repository of its own reads February's board from the database, so the 8 points are seen
    // where they were stored and not in the player's memory.
    online::LeaderboardRepository february(*Service<ICloudComponent>()->CloudAuth(), DateTime(2027, 2, 1));
    StartRoutineOn(*this, february.Fetch());
    Do("wait 0.2");
    ASSERT_TRUE(february.UserData());
    EXPECT_EQ(february.UserData()->Score(), 8);
}

TEST_F(CloudLeaderboardTest, AFailedReadFailsTheStart) {
    Prepare();
    // Switched on after Prepare, whose writes go to the same database.
    Database().fault.SetMode(Mode::Failing);
    player->DoOnInitialized([] { ADD_FAILURE() << "it started"; }).TryInit();
    Do("wait 6");
    EXPECT_FALSE(player->IsInitialized());
    EXPECT_FALSE(Database().IsOnline());
}

TEST_F(CloudLeaderboardTest, TheDebugClockMovesToNowOrToTheNextMonthAndGoesWithTheRecord) {
    Prepare();
    // Gives the saved debug time, or nothing if there is no record, after a short wait.
    const auto debugTime = [this] {
        Do("wait 0.1");
        const Json record = Do("record modules.services.cloud.SocialPlayerComponent+Data")["value"];
        return record.is_null() ? std::optional<DateTime>() : TimeUtil::ToDateTimeUtc(record["debugTimeUtc"]);
    };
    player->SetDebugTimeToNextMonth();
    EXPECT_EQ(debugTime(), DateTime(2027, 1, 1));
    // Counts on from the debug time already set and not from the real date, which would give
    // January again.
    player->SetDebugTimeToNextMonth();
    EXPECT_EQ(debugTime(), DateTime(2027, 2, 1));
    // Taken before the call because debugTime lets time pass, and cut to the second to match what
    // is stored.
    const DateTime now = TimeUtil::CutMilliseconds(TimeUtil::UtcNow());
    player->SetDebugTimeToNow();
    EXPECT_EQ(debugTime(), now);
    player->ClearStoredData();
    EXPECT_EQ(debugTime(), std::nullopt);
}

}  // namespace
}  // namespace qv::test
