#pragma once

#include <nlohmann/json.hpp>
#include <source_location>

#include "drive/driver.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"
#include "support/time_zone.h"

namespace qv::test {

// The whole game, played with the driver's commands on a temporary data folder. The first command
// launches it, so set `options`, `zone` and `now` before that. Any error that is logged and not taken
// from `errors` fails the test.
//
//     options.language = "ru";
//     Do("set network off");
//     Do("tap Home/Play");
//     EXPECT_EQ(Do("state")["screen"], "level");
class GameTest : public testing::Test, public Object {
protected:
    using Json = nlohmann::ordered_json;
    using Where = std::source_location;

    GameTest();
    ~GameTest() override;
    void TearDown() override;

    // Runs the first frame. Only needed by a test that does not begin with a command.
    void Launch();
    void Launch(AppOptions launchOptions);

    // Quits in order, lets that much time pass and launches with `options` as they now stand.
    void Relaunch(double secondsLater = 0);

    // The command's answer. An error fails the test and ends it.
    Json Do(std::string_view command, Where where = Where::current());
    void DoAll(std::initializer_list<std::string_view> commands, Where where = Where::current());

    // The command's error, or an empty text if it succeeds.
    std::string ErrorOf(std::string_view command);

    // The answer, whichever way it went.
    Json Try(std::string_view command);

    // Runs frames until the condition holds. If it does not in time, the test fails and ends.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30,
                  Where where = Where::current());

    // A JSON object of remote key to value, for this launch and those after it.
    void SetRemoteConfig(std::string_view json);

    // Remote values that keep every feature that greets the home screen out of the way but `kept`, which
    // the test then sets up as it needs.
    static Json HomeFeaturesOffBut(std::string_view kept);

    // Launches again at the home screen after level 1-4, with that many happiness points.
    void LaunchAtHome(int happiness);

    bool IsShown(std::string_view pathEnding);
    bool IsTappable(std::string_view pathEnding);
    std::string TextOf(std::string_view pathEnding);

    // The paths of the visible texts that do not fit.
    std::vector<std::string> OverflowingTexts();

    // The entries of a log since the last call, or only their names.
    Json Log(std::string_view channel);
    std::vector<std::string> LogNames(std::string_view channel);

    // The analytics events since the last call that one service had, as "name key=value key=value", of
    // the names that begin with one of the prefixes.
    std::vector<std::string> Reported(std::initializer_list<std::string_view> prefixes,
                                      std::string_view sink = "cloud");

    // Sets the app up without starting it, so a test can reach its platform before the game does.
    drive::Driver& GetDriver();

    ErrorWatch errors;
    TimeZone zone{"UTC"};
    TemporaryFolder folder;
    std::string now = "2026-12-17T10:00:00";  // local time at the first launch
    AppOptions options;
    bool hasDailyGift = false;  // it would open, and pay, in nearly every test that reaches the home screen

private:
    std::unique_ptr<drive::Driver> _driver;
};

}  // namespace qv::test
