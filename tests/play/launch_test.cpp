/*
 * Checks what a launch leaves in the saved records and what a running game does by itself: it
 * counts sessions, fixes the install date, notices a new day, and offers a console in test mode.
 * The tests send text commands through Do and read back JSON states, records and logs. Test mode
 * is set in the options before the first command.
 */
#include "core/debug/i_debug_controller.h"
#include "core/registry/services.h"
#include "core/time/i_time_controller.h"
#include "engine/input/input.h"
#include "support/game_test.h"

namespace qv {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LaunchTest : public test::GameTest {
protected:
    // Yields a JSON null for a key that has no record.
    Json Record(const std::string& key) { return Do("record " + key)["value"]; }
};

TEST_F(LaunchTest, ThreeLaunchesCountTheirSessionsAndTheFirstTwoSetTheInstallDate) {
    EXPECT_EQ(Do("state")["screen"], "splash");
    EXPECT_TRUE(Do("state").contains("coins"));
    std::vector<Json> installDates;
    for (const int session : {1, 2, 3}) {
        SCOPED_TRACE(session);
        Do("settle");
        const Json record = Record("modules.bootstrap.controller.Bootstrap+Data");
        EXPECT_EQ(record["sessionCount"], session);
        installDates.push_back(record["installDateUtc"]);
        // The second session still counts as a first launch and moves the install date; the third
        // leaves it alone.
        EXPECT_EQ(Do("state")["first_launch"], session < 3);
        EXPECT_NE(Do("state")["screen"], "splash");
        EXPECT_EQ(Record("modules.debug.controller.DebugController+Data")["lastVersions"].size(), 1u);
        EXPECT_THAT(LogNames("events"), Contains("SCENE_LOADED").Times(1));
        EXPECT_THAT(LogNames("sounds"), Contains("launch").Times(1));

        Do("away 5");
        // Once for leaving and once for coming back.
        EXPECT_THAT(LogNames("events"), Contains("APP_STATUS_CHANGED").Times(2));
        Do("restart 3600");
    }
    EXPECT_EQ(installDates[0], 1'797'501'600);
    EXPECT_GT(installDates[1], installDates[0]);
    EXPECT_EQ(installDates[2], installDates[1]);
    EXPECT_EQ(Record("no.such.Record"), nullptr);
}

TEST_F(LaunchTest, TheDayChangesOnceInPlayAndOnceOverAnAbsence) {
    now = "2026-12-31T23:59:50";
    Do("settle");
    std::vector<DateTime> changes;
    const Service<ITimeController> time;
    time->OnDayChanged.Add(this, [&] { changes.push_back(time->ActualTime()); });
    // Midnight is 10 seconds away, so this wait crosses it once.
    Do("wait 12");
    ASSERT_EQ(changes.size(), 1u);
    // The change may be noticed up to a second late, plus one frame of 1/60 s.
    EXPECT_LE((changes[0] - DateTime(2027, 1, 1)).TotalSeconds(), 1 + 1.0 / 60);

    // 90000 seconds are 25 hours, which leads from just after midnight on 1 January to just after
    // 01:00 on the 2nd: one more change of day.
    DoAll({"away 90000", "wait 2"});
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_THAT(Do("state")["now"].get<std::string>(), HasSubstr("2027-01-02T01:00"));
}

TEST_F(LaunchTest, TestModeHasAConsoleThatTakesTypedCommandsAndAFrameRate) {
    options.isTestMode = true;
    Do("settle");
    EXPECT_EQ(TextOf("FrameRate"), "fps: 60");
    int runs = 0;
    auto owner = std::make_unique<Object>();
    Services::Get<IDebugController>()->AddCommand(owner.get(), "cmd:x", "marks the spot", [&] { ++runs; });

    // A keyboard sends the key's letter together with the key.
    EXPECT_FALSE(IsShown("Console/Command"));
    CurrentInput().KeyDown(Key::Console);
    // If this character got into the command line, the command typed next would have a backquote
    // in front and would not be found.
    Do("type `");
    // The up key brings the last command back, so the second enter runs it again.
    DoAll({"type cmd:x", "key enter", "key up", "key enter"});
    EXPECT_EQ(runs, 2);

    DoAll({"tap DebugController (Singleton)/DebugConsole/Console/Command", "type help", "key enter"});
    EXPECT_THAT(TextOf("Output/Lines"), HasSubstr("cmd:x - marks the spot"));
    Do("key console");
    EXPECT_FALSE(IsShown("Console/Command"));

    Do("console cmd:x");
    // A command goes with its owner, so the next call must fail and leave the count at 3.
    owner.reset();
    EXPECT_THAT(ErrorOf("console cmd:x"), HasSubstr("unknown command"));
    EXPECT_EQ(runs, 3);
}

TEST_F(LaunchTest, APlayersBuildHasNeitherAndTheBackKeyQuits) {
    DoAll({"settle", "key console"});
    EXPECT_FALSE(IsShown("Console/Command"));
    EXPECT_FALSE(IsShown("FrameRate"));
    EXPECT_THAT(ErrorOf("console help"), HasSubstr("--test-mode"));
    EXPECT_EQ(Do("back")["quit"], true);
}

}  // namespace
}  // namespace qv
