/*
 * Tests the text commands that all the play tests rely on, using a small scene in place of the
 * game's own. Build makes two red buttons, a note and a hidden cover, and what reaches the game is
 * noted in heard. Commands go through Do, or through ErrorOf where a refusal is expected, and the
 * tests compare their answers with heard, with the clock, with a local server's replies or with a
 * picture of the frame.
 */
#include <sstream>

#include "drive/script.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/loop/time.h"
#include "engine/render/bitmap.h"
#include "engine/text/text.h"
#include "platform/files.h"
#include "platform/http/http_client.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Clickable : public Component, public IPointerHandler {
public:
    // Keeps a reference to the list, which therefore has to outlive any click.
    explicit Clickable(std::vector<std::string>& heard) : _heard(heard) {}
    void OnPointerClick(const PointerEvent&) override { _heard.push_back(GetNode().Path()); }

private:
    std::vector<std::string>& _heard;
};

// The driver on a small scene of its own: two rows with a button each, and a cover that is switched off.
class DriverTest : public test::GameTest {
protected:
    // The scenes are named in the constructor because the options have to be complete before the
    // game is launched.
    DriverTest() {
        options.registerScenes = [this](SceneTree& tree) {
            tree.Register("Bootstrap", [this](Node& scene) { Build(scene); });
        };
    }

    void Build(Node& scene) {
        for (const float top : {100.0f, 400.0f}) {
            // Both rows share the name Row on purpose: a path needs an index, as in Row[1]/Buy, to
            // tell them apart.
            Node& button = scene.AddChild("Row").DockTop(top, 200, 40).AddChild("Buy");
            button.Add<Image>(Color::Hex(0xFF0000)).SetRaycastTarget(true);
            button.Add<Clickable>(heard);
            button.AddChild("Label").Add<Text>("<b>Buy</b>");
        }
        // A box of 60 by 20 that cannot hold its text, so the listing has an overflow to report.
        scene.AddChild("Note").Place(anchor::kCenter, {}, {60, 20}).Add<Text>("Far too long for its box");
        scene.AddChild("Cover").SetActive(false).Add<Image>(Color::Black()).SetRaycastTarget(true);
    }

    HttpResponse Fetch(const std::string& path) {
        std::optional<HttpResponse> answer;
        Platform& platform = GetDriver().GetPlatform();
        platform.GetHttp().Send(*this, {.url = platform.ServerUrl() + "/" + path, .timeoutSeconds = 15},
                                [&answer](HttpResponse response) { answer = std::move(response); });
        // The callback writes to a local variable, so the function must not return before the
        // answer is there. Failures count as answers too, and a stalled request ends after 15
        // seconds.
        RunUntil([&answer] { return answer.has_value(); });
        return *answer;
    }

    std::vector<std::string> heard;
};

TEST_F(DriverTest, ListsControlsAndTextsInWindowPixels) {
    const Json nodes = Do("ui")["nodes"];
    ASSERT_EQ(nodes.size(), 5u);
    // The scene is laid out in units twice as fine as this window's pixels: the button's 40, 100,
    // 1000 and 200 are halved. At 1080 by 1920 the two agree, as the second listing shows. Tags
    // such as <b> are left out of the text.
    EXPECT_EQ(nodes[0].dump(),
              R"({"path":"Row[0]/Buy","rect":[20,50,500,100],"text":"Buy","tappable":true})");
    EXPECT_EQ(nodes[4]["path"], "Note");
    EXPECT_EQ(nodes[4]["overflows"], true);
    EXPECT_EQ(nodes[4]["tappable"], false);

    Do("resize 1080 1920");
    EXPECT_EQ(Do("ui")["nodes"][0]["rect"].dump(), "[40,100,1000,200]");
}

TEST_F(DriverTest, TapsOnlyWhatAPlayerCouldTap) {
    // Three ways to a button: by path, through its label, and by a point, where 270 100 lies
    // inside the first button's rectangle.
    DoAll({"tap Row[1]/Buy", "tap Row[0]/Buy/Label", "tap 270 100"});
    EXPECT_EQ(std::exchange(heard, {}).size(), 3u);

    EXPECT_THAT(ErrorOf("tap Buy"), HasSubstr("ambiguous: Row[0]/Buy, Row[1]/Buy"));
    // A name has to match in full; ote is not taken for Note.
    EXPECT_THAT(ErrorOf("tap ote"), HasSubstr("nothing on screen"));
    EXPECT_THAT(ErrorOf("tap Note"), HasSubstr("takes no taps"));
    SceneRoot().Find("Cover")->SetActive(true);
    EXPECT_THAT(ErrorOf("tap Row[0]/Buy"), HasSubstr("'Cover' would take the tap"));
    EXPECT_FALSE(IsTappable("Row[0]/Buy"));
    // Covers all the refusals above: none of them may have clicked anything.
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(DriverTest, DeliversHeldPointersKeysAndText) {
    Launch();
    CurrentInput().OnText.Add(this, [this](const std::string& text) { heard.push_back(text); });
    CurrentInput().OnKey.Add(this, [this](Key key) { heard.push_back(key == Key::Back ? "back" : "other"); });
    // The drag lets go at y 600, away from both buttons, and clicks nothing. The held pointer
    // leaves the button too but is back on it when released, which makes the one click in the
    // list.
    DoAll({"drag 270 100 270 600", "press 270 100", "move 270 600", "move 280 100"});
    EXPECT_THAT(ErrorOf("tap 1 1"), HasSubstr("held"));
    // A # inside a word is typed as it is, while one after a space starts a comment, which is cut
    // off along with the spaces before it.
    DoAll({"release", "type Игрок no#1  # a comment", "back", "key enter"});
    EXPECT_THAT(heard, ElementsAre("Row/Buy", "Игрок no#1", "back", "other"));
}

TEST_F(DriverTest, RefusesMalformedCommandsWithoutRunningAFrame) {
    // Starts a new count, so the figure read after the loop covers the refused commands alone.
    Do("stats");
    for (const char* command : {"fly",           "set",        "wait",       "wait soon",
                                "wait -1",       "wait nan",   "wait 1 2",   "away 1e30",
                                "tap",           "tap 9999 1", "drag 1 2 3", "move 1 1",
                                "release",       "key any",    "log diary",  "set network maybe",
                                "set server 99", "resize 0 0", "alert ok",   "shot /dev/null/a.png"}) {
        EXPECT_NE(ErrorOf(command), "") << command;
    }
    EXPECT_EQ(Do("stats")["frames"], 0);
    Do("wait 0.5");
    // Half a second at 60 frames a second.
    EXPECT_EQ(Do("stats")["frames"], 30);
}

TEST_F(DriverTest, TimeAwayPassesForTheServerButNotForTheGame) {
    Launch();
    Engine::Current().OnPause.Add(this,
                                  [this](bool isPaused) { heard.push_back(isPaused ? "left" : "back"); });
    Do("away 86400");
    EXPECT_THAT(heard, ElementsAre("left", "back"));
    // The game's own clock has barely moved, though the server's date below is a day later.
    EXPECT_LT(Time::Now(), 1);
    EXPECT_EQ(Fetch("").Header("Date"), "Fri, 18 Dec 2026 10:00:00 GMT");
}

TEST_F(DriverTest, OutagesLastUntilTheyAreLiftedEvenOverARestart) {
    // The first fault applies to all paths, the second to player, which stalls instead of
    // answering 503. Both are set before the restart to show that they outlast it.
    DoAll({"set server 503", "set server stall player", "restart", "wait 0"});
    EXPECT_EQ(Fetch("").status, 503);
    const double before = Time::Real();
    EXPECT_EQ(Fetch("player").error, HttpError::TimedOut);
    // The full timeout passes in the game's real time, which the driver moves on while it runs
    // frames.
    EXPECT_NEAR(Time::Real() - before, 15, 0.1);

    Do("set server down");
    EXPECT_EQ(Fetch("player").error, HttpError::Connection);
    DoAll({"set server ok", "set network off"});
    EXPECT_EQ(Fetch("").error, HttpError::Unreachable);
    DoAll({"set network on", "restart", "wait 0"});
    EXPECT_EQ(Fetch("player").status, 401);

    const Json log = Log("http");
    // Just the request made since the last restart is listed. Reading the log also empties it, so
    // the second look finds nothing.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["name"], "player");
    EXPECT_EQ(log[0]["method"], "GET");
    EXPECT_EQ(log[0]["status"], 401);
    EXPECT_THAT(LogNames("http"), IsEmpty());
}

TEST_F(DriverTest, RestartLetsTheGameSaveAndKillDoesNot) {
    const auto store = [this]() -> KeyValueStore& { return GetDriver().GetPlatform().GetKeyValueStore(); };
    for (const std::string command : {"restart", "kill"}) {
        Launch();
        Engine::Current().OnQuit.Add(
            [command] { Platform::Current().GetKeyValueStore().Set("last", command); });
        Do(command);
        // In the second round the handler would store kill. The value left from the first round
        // proves that it did not run.
        EXPECT_EQ(store().Get("last"), "restart");
    }
}

TEST_F(DriverTest, AGameThatHasQuitTakesNoMoreInput) {
    Launch();
    CurrentInput().OnKey.Add([] { Engine::Current().Quit(); });
    EXPECT_EQ(Do("back")["quit"], true);
    EXPECT_THAT(ErrorOf("wait 1"), HasSubstr("has quit"));
    // Logs can still be read after the game has quit, and a restart makes it playable again.
    DoAll({"log sounds", "restart", "wait 1"});
}

TEST_F(DriverTest, AShotShowsTheFrame) {
    // The space in the name checks that the rest of the line is taken as one path.
    const auto file = folder.Path() / "a shot.png";
    Do("shot " + file.string());
    const Bitmap picture = DecodePicture(ReadFile(file).value());
    ASSERT_EQ(picture.size, (PixelSize{540, 960}));
    // The pixel at column 30, row 60 lies in the first button. Rows are 540 pixels of 4 bytes, so
    // it starts at (60 * 540 + 30) * 4, and its alpha is not compared.
    EXPECT_THAT(std::span(picture.rgba).subspan((60 * 540 + 30) * 4, 3), ElementsAre(255, 0, 0));
}

TEST_F(DriverTest, AScriptGetsOneLineForEachCommandAndGoesOnAfterAFailure) {
    // Comments and blank lines get no answer, a carriage return is ignored, and the last command
    // runs without a line break after it. The byte 0xff is not valid UTF-8 and comes back as the
    // replacement character, so the answer stays valid JSON.
    std::istringstream script("# a comment\n\nwait 1\r\nfly\xff\nback");
    std::ostringstream answers;
    EXPECT_FALSE(drive::RunScript(GetDriver(), script, answers));
    EXPECT_EQ(answers.str(),
              "{\"ok\":true}\n{\"ok\":false,\"error\":\"unknown command 'fly\uFFFD'\"}\n{\"ok\":true}\n");
}

}  // namespace
}  // namespace qv
