#include "core/online/i_net_manager.h"
#include "core/time/actual_timer_component.h"
#include "core/time/time_controller.h"
#include "core/time/time_util.h"
#include "support/start_up_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct TimeServer : BootstrapItem<TimeServer, INetManager> {
    bool IsNetworkEnable() override { return true; }
    // The callback is kept rather than called, so a test decides when the remote time arrives and
    // can send several answers.
    void GetRemoteTimeAsync(std::function<void(DateTime)> onSuccess, Action) override { answer = onSuccess; }
    void SendFeedback(const std::string&, Action, Action) override {}
    void SendWordsFeedback(const std::string&, Action, Action) override {}
    void SendPurchase(const std::string&, Action, Action) override {}
    void OpenStorePage() override {}
    void CheckVersionUpdateAsync(std::function<void(const std::string&)>, Action, float) override {}

    std::function<void(DateTime)> answer;
};

TimeController& BuildRemoteClock(Node& node) {
    auto& time = node.Add<TimeController>();
    time.settings.useRemote = true;
    return time;
}

// Starts on 17 December 2026 at 13:00, three hours ahead of UTC.
class AppClockTest : public test::StartUpTest {
protected:
    AppClockTest() {
        // A POSIX zone string states what to add to reach UTC, so the minus sign means ahead of
        // it.
        zone.Set("MSK-3");
        config.initItems = {StartUpItem(BuildRemoteClock), StartUpItem<TimeServer>()};
        Start();
        time->OnDayChanged.Add([this](DateTime day) { days.push_back(day); });
        timer = &SceneRoot().AddChild("Timer").Add<ActualTimerComponent>();
        // WholeSeconds drops the fraction, so 2.4 seconds left is written as "2 ". The finish has
        // no trailing space, which marks it as the last word.
        timer->OnTic.Add([this](TimeSpan left) { trace += fmt::format("{} ", left.WholeSeconds()); });
        timer->OnFinished.Add([this] { trace += "end"; });
    }

    void RunFrame(double seconds) {
        // The clock moves first, so the frame already sees the new time. The whole step lands in
        // one frame, however long it is.
        clock.Advance(seconds);
        engine->RunFrame();
    }
    std::string Take() { return std::exchange(trace, {}); }

    Service<ITimeController> time;
    std::vector<DateTime> days;
    ActualTimerComponent* timer = nullptr;
    std::string trace;
};

TEST_F(AppClockTest, InADayOfPlayNeitherMidnightNorACountdownDrifts) {
    // A frame that does not divide a second, so that waits which add up would run late.
    constexpr double kFrame = 0.37;
    const DateTime midnight(2026, 12, 18);
    // Play starts at 13:00, so midnight comes after 11 hours and this countdown ends at noon, an
    // hour before the loop does.
    const DateTime due = time->ActualTime().AddHours(23);
    DateTime changedAt;
    DateTime finishedAt;
    time->OnDayChanged.Add([&] { changedAt = time->ActualTime(); });
    timer->OnFinished.Add([&] { finishedAt = time->ActualTime(); });
    timer->Run(due);

    // Three frames make 1.11 seconds. One-second waits that each began where the last one ended
    // would lose 0.11 seconds a time, over an hour by midnight.
    for (double played = 0; played < 24 * 3600; played += kFrame) RunFrame(kFrame);

    EXPECT_THAT(days, ElementsAre(midnight));
    EXPECT_GE(changedAt, midnight);
    // Allows one second between looks at the clock and one frame on top, 1.37 seconds in all. The
    // countdown gets a second frame because its finish follows its last tick.
    EXPECT_LE(changedAt, midnight.AddSeconds(1 + kFrame));
    EXPECT_GE(finishedAt, due);
    EXPECT_LE(finishedAt, due.AddSeconds(1 + 2 * kFrame));
}

TEST_F(AppClockTest, AfterAnAbsenceTheDayChangesOnceAtTheReturn) {
    // From 13:00 to 14:00, still the same day.
    Away(3600);
    EXPECT_THAT(days, IsEmpty());
    Away(31 * 86400);
    // 31 midnights have passed, yet there is one call, and it carries the day of the return.
    EXPECT_THAT(days, ElementsAre(DateTime(2027, 1, 17)));
    RunSeconds(3);
    EXPECT_EQ(days.size(), 1u);
    // It is a few seconds past 14:00, so ten hours in a single frame end just after midnight.
    RunFrame(10 * 3600);
    EXPECT_EQ(days.back(), DateTime(2027, 1, 18));
}

TEST_F(AppClockTest, TheRemoteTimeCorrectsTheClockFromTwoSecondsUpAndTheDeviceNever) {
    const DateTime before = time->ActualTime();
    // Doubling the device's own time must leave the app's time alone, as the next checks show.
    clock.SetUnixMillis(kStartMillis * 2);
    // An answer 1.5 seconds off is below the threshold and is ignored; the one 3 seconds off
    // further down is applied.
    TimeServer::Instance()->answer(before.AddSeconds(1.5));
    EXPECT_EQ(time->ActualTime(), before);

    // A countdown cannot tell how much is left once the clock has gone back past its start.
    timer->Run(TimeSpan::FromSeconds(9));
    TimeServer::Instance()->answer(before.AddSeconds(-3));
    EXPECT_EQ(time->ActualTime(), before.AddSeconds(-3));
    // No frame has run since Run, so both the first tick and the end came from within the calls
    // themselves.
    EXPECT_EQ(trace, "9 end");
}

TEST_F(AppClockTest, ACountdownTicksToZeroTwiceAndFinishesAFrameLater) {
    timer->Run(TimeSpan::FromSeconds(2.4));
    RunSeconds(3);
    // Run ticks at once with 2.4 seconds left, then come 1.4, 0.4 and the end of the time, which
    // is the second 0.
    EXPECT_EQ(Take(), "2 1 0 0 ");
    EXPECT_FALSE(timer->IsRunning());
    RunFrames();
    EXPECT_EQ(Take(), "end");

    timer->Run(time->ActualTime().AddHours(-1));
    RunFrames();
    // A due time in the past still gives one tick of 0 before the finish, so listeners can show
    // the empty countdown.
    EXPECT_EQ(Take(), "0 end");
}

TEST_F(AppClockTest, TimeInTheBackgroundCountsAgainstACountdown) {
    timer->Run(TimeSpan::FromHours(27));
    Away(54 * 60 + 57);
    // 27 hours less 54 minutes and 57 seconds. The hours run past 24 and are not turned into days.
    EXPECT_EQ(timer->TimeLeftText(), "26:05:03");
    Take();
    Away(30 * 3600);
    RunFrames();
    // The ticks missed during the absence are not made up; a single 0 stands for them.
    EXPECT_EQ(Take(), "0 end");
    EXPECT_EQ(timer->TimeLeftText(), "00:00:00");
}

TEST_F(AppClockTest, RunReplacesACountdownAndDropCancelsItsFinish) {
    timer->Run(TimeSpan::FromSeconds(50));
    timer->Run(TimeSpan::FromSeconds(1));
    RunSeconds(2);
    // The last tick is out but the finish is still pending, and this is the moment at which Drop
    // has to stop it.
    timer->Drop();
    RunSeconds(2);
    EXPECT_EQ(Take(), "50 1 0 0 ");

    // The same from inside a tick, here the last one of a countdown that is already over.
    bool isRestarted = false;
    timer->OnTic.Add([&] {
        // Run ticks at once and so calls this listener again. Without the flag it would restart
        // itself without end.
        if (!std::exchange(isRestarted, true)) timer->Run(TimeSpan::FromSeconds(5));
    });
    timer->Run(TimeSpan::FromSeconds(-9));
    RunSeconds(1);
    // The finish of the expired countdown is absent: the restart from its own last tick replaced
    // it.
    EXPECT_EQ(Take(), "0 5 4 ");
    EXPECT_TRUE(timer->IsRunning());
}

TEST_F(AppClockTest, UnixTimeConvertsThroughTheLocalZone) {
    const std::int64_t seconds = kStartMillis / 1000;
    // 13:00 local is 10:00 UTC, and the 999 milliseconds are cut off, not rounded up.
    EXPECT_EQ(TimeUtil::ToSecondsUts({2026, 12, 17, 13, 0, 0, 999}), seconds);
    EXPECT_EQ(TimeUtil::ToSecondsUts(DateTime::MinValue()), 0);
    EXPECT_EQ(TimeUtil::ToDateTimeUtc(seconds), DateTime(2026, 12, 17, 10));
    EXPECT_EQ(TimeUtil::ToDateTimeUtc(0), DateTime::MinValue());
    // Values beyond the range of DateTime are held at its maximum instead of overflowing.
    EXPECT_EQ(TimeUtil::ToDateTimeUtc(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(TimeUtil::MillisecondsToDateTimeUtc(UINT64_MAX), DateTime::MaxValue());
}

TEST_F(AppClockTest, WaitUntilCallsBackAtOnceOrAtAPollUnlessItHasGivenUp) {
    bool isTrue = false;
    const auto wait = [&](const char* name, double timeOut) {
        const Action note = [this, name] { trace += name; };
        StartRoutineOn(*this, TimeUtil::WaitUntil([&isTrue] { return isTrue; }, note, timeOut));
    };
    // The condition turns true after two seconds, too late for a limit of one. A limit of 0 means
    // waiting without end.
    wait("brief ", 1);
    wait("patient ", 0);
    RunSeconds(2);
    isTrue = true;
    wait("late ", 1);
    RunSeconds(0.2);
    // "late" found the condition true at its start and was called at once, ahead of "patient",
    // which had to reach its next poll.
    EXPECT_EQ(trace, "late patient ");
}

TEST(TimeUtilTest, SerializedDatesAreStrictAndInThisCentury) {
    for (const DateTime date : {DateTime(2000, 2, 29), DateTime(2030, 1, 5), DateTime(2099, 12, 31)})
        EXPECT_EQ(TimeUtil::TryParseSerializedDate(TimeUtil::ToSerializedDateFormat(date)), date);
    // The year keeps two digits and the hour is dropped.
    EXPECT_EQ(TimeUtil::ToSerializedDateFormat({2031, 3, 7, 23}), "31-03-07");
    for (const char* text : {"", "26-2-03", " 26-02-03", "26-02-30", "26/02/03", "-6-02-03", "2026-02-03"})
        EXPECT_EQ(TimeUtil::TryParseSerializedDate(text), std::nullopt) << text;
}

TEST(TimeUtilTest, MonthsAndWeeksTurnOverWithTheYear) {
    EXPECT_EQ(TimeUtil::ToPrevMonthDateUtc({2024, 1, 15, 8}), DateTime(2023, 12, 1));
    EXPECT_EQ(TimeUtil::ToNextMonthDateUtc({2024, 12, 31}), DateTime(2025, 1, 1));
    EXPECT_EQ(TimeUtil::GetWeekOfYear({2023, 1, 1}), 1);  // a Sunday
    // Weeks begin on Monday and the first may be partial, so the lone Sunday is week 1 and the
    // next day opens week 2.
    EXPECT_EQ(TimeUtil::GetWeekOfYear({2023, 1, 2}), 2);
    EXPECT_EQ(TimeUtil::GetWeekOfYear({2024, 12, 31}), 53);
}

}  // namespace
}  // namespace qv
