/*
 * Runs the whole game for a test through one driver, which is made at its first use and dropped in
 * TearDown. Commands go through Try; Do adds the check that ends the test on a failed answer, and
 * the log readers build on Do. The questions about the screen start the game themselves, so they
 * also work as a test's first step.
 */
#include "support/game_test.h"

#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "drive/screen.h"
#include "drive/script.h"
#include "platform/files.h"
#include "platform/local_time.h"

namespace qv::test {

namespace {

// What follows a failed step would only fail as well, and bury the cause.
[[noreturn]] void EndTest(const std::string& message, const std::source_location& where) {
    // GoogleTest takes line numbers as int, while source_location gives an unsigned type.
    const int line = static_cast<int>(where.line());
    ADD_FAILURE_AT(where.file_name(), line) << message;
    // GoogleTest treats this exception as a failure already reported, so the message is added
    // first. Throwing also leaves the test body from inside nested helpers, where a fatal
    // assertion would only return from its own function.
    throw testing::AssertionException(
        {testing::TestPartResult::kFatalFailure, where.file_name(), line, message.c_str()});
}

drive::Screen LookAt(drive::Driver& driver) {
    driver.Start();
    return drive::Screen(driver.GetEngine().GetStage());
}

}  // namespace

GameTest::GameTest() {
    options.dataFolder = folder.Path() / "data";
    options.remoteConfigFile = folder.Path() / "remote.json";
    options.hasQuickPasswords = true;
    // Needs the file path set above, as it writes there.
    SetRemoteConfig("{}");
}

GameTest::~GameTest() = default;

// Before the members of derived fixtures go, which the scene's last hooks may still use.
void GameTest::TearDown() {
    _driver.reset();
}

drive::Driver& GameTest::GetDriver() {
    if (!_driver) {
        // `now` is read in the process's time zone and turned from seconds into milliseconds:
        // 10:00 in UTC gives 1'797'501'600 s, then 1'797'501'600'000 ms. A text that does not
        // parse throws here.
        _driver = std::make_unique<drive::Driver>(options, UnixFromLocal(ParseCivilTime(now).value()) * 1000);
        if (!hasDailyGift) drive::Execute(*_driver, "set gift off");
    }
    return *_driver;
}

void GameTest::Launch() {
    GetDriver().Start();
}

void GameTest::Launch(AppOptions launchOptions) {
    // Paths left empty fall back to the fixture's own, so a second launch finds the data of the
    // first.
    if (launchOptions.dataFolder.empty()) launchOptions.dataFolder = options.dataFolder;
    if (launchOptions.remoteConfigFile.empty()) launchOptions.remoteConfigFile = options.remoteConfigFile;
    launchOptions.hasQuickPasswords = true;
    options = std::move(launchOptions);
    _driver ? Relaunch() : Launch();
}

void GameTest::Relaunch(double secondsLater) {
    // The clock moves only after the quit, so the time passes while the game is not running. The
    // options are handed over last, before the new start.
    GetDriver().Quit();
    _driver->GetClock().Advance(secondsLater);
    _driver->Options() = options;
    Launch();
}

GameTest::Json GameTest::Try(std::string_view command) {
    return drive::Execute(GetDriver(), command);
}

std::string GameTest::ErrorOf(std::string_view command) {
    return Try(command).value("error", "");
}

GameTest::Json GameTest::Do(std::string_view command, Where where) {
    Json answer = Try(command);
    // A missing "ok" reads as null and counts as a failure too.
    if (answer["ok"] != true) EndTest(fmt::format("{}: {}", command, answer.value("error", "")), where);
    return answer;
}

void GameTest::DoAll(std::initializer_list<std::string_view> commands, Where where) {
    // Passes the caller's place on, so a failure points at the test's line and not at this one.
    for (const std::string_view command : commands) Do(command, where);
}

void GameTest::RunUntil(const std::function<bool()>& condition, double seconds, Where where) {
    if (!GetDriver().RunUntil(condition, seconds))
        EndTest(fmt::format("still waiting after {} s", seconds), where);
}

void GameTest::SetRemoteConfig(std::string_view json) {
    WriteFileAtomically(options.remoteConfigFile, json);
}

GameTest::Json GameTest::HomeFeaturesOffBut(std::string_view kept) {
    Json remote = Json::object();
    for (const char* key : {"daily_gift_setup", "free_gift_setup", "quests_setup", "wonder_wheel_setup",
                            "season_setup", "leaderboards_setup"}) {
        // An empty `kept` matches no key and turns all of them off.
        if (key != kept) remote[key] = {{"isEnable", false}, {"levelRequired", 999}};
    }
    return remote;
}

void GameTest::LaunchAtHome(int happiness) {
    DoAll({"settle", "goto 1 4"});
    // The service belongs to a running game, so this comes after the first commands. The restart
    // then brings the home screen up with the points in place.
    Service<IPlayerDataController>()->UpdateHappiness(happiness);
    DoAll({"restart", "settle"});
}

bool GameTest::IsShown(std::string_view pathEnding) {
    return !LookAt(GetDriver()).FindAll(pathEnding).empty();
}

bool GameTest::IsTappable(std::string_view pathEnding) {
    const drive::Screen screen = LookAt(GetDriver());
    // A node can be on the screen and still have no point that takes a tap. Find is asked only
    // once a match is known.
    return !screen.FindAll(pathEnding).empty() && screen.TapPoint(screen.Find(pathEnding));
}

std::string GameTest::TextOf(std::string_view pathEnding) {
    return LookAt(GetDriver()).Find(pathEnding).text;
}

std::vector<std::string> GameTest::OverflowingTexts() {
    const drive::Screen screen = LookAt(GetDriver());
    std::vector<std::string> paths;
    for (const drive::Shown& shown : screen.Nodes()) {
        if (shown.isOverflowing) paths.push_back(shown.path);
    }
    return paths;
}

GameTest::Json GameTest::Log(std::string_view channel) {
    return Do(fmt::format("log {}", channel))["entries"];
}

std::vector<std::string> GameTest::LogNames(std::string_view channel) {
    std::vector<std::string> names;
    for (const Json& entry : Log(channel)) names.push_back(entry["name"]);
    return names;
}

std::vector<std::string> GameTest::Reported(std::initializer_list<std::string_view> prefixes,
                                            std::string_view sink) {
    std::vector<std::string> events;
    // This uses up the whole channel: events dropped by the filter below are gone for the next
    // call as well.
    for (const Json& entry : Log("analytics")) {
        const std::string name = entry["name"];
        const auto isKept = [&name](std::string_view prefix) { return name.starts_with(prefix); };
        // With no prefixes at all, nothing is kept.
        if (entry["sink"] != sink || std::ranges::none_of(prefixes, isKept)) continue;
        std::string& event = events.emplace_back(name);
        // An event "start" with the parameters level "3" and mode "x" becomes "start level=3
        // mode=x", in the order they were logged. A value that is not a string throws.
        for (const auto& [key, value] : entry["params"].items())
            event += " " + key + "=" + value.get<std::string>();
    }
    return events;
}

}  // namespace qv::test
