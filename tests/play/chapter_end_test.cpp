/*
 * Wins the last level of a chapter and checks what the player is offered next: a gift that a video
 * can double, or the notice that no levels are left. EnterLastLevelOf and Win bring a test to that
 * point, and Tap then works the buttons. Analytics gathered on the way are read and dropped, so
 * that later checks see new events alone.
 */
#include <fmt/format.h>

#include "core/game_data/i_game_data.h"
#include "core/registry/services.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

// The end of a chapter with the real video viewer, notices and analytics behind it.
class ChapterEndTest : public GameTest {
protected:
    void SetUp() override {
        SetRemoteConfig(R"({"leaderboards_setup": {}, "season_setup": {}, "wonder_wheel_setup": {},
            "quests_setup": {"levelRequired": 9999}, "minigames_setup": {}, "rate_us_setup": {}})");
        Do("settle");
    }

    static const auto& Chapters() { return Services::Get<IGameData>()->ChaptersData(); }

    void EnterLastLevelOf(int chapter) {
        // The level number comes from the chapter data, so the tests hold when a chapter gets
        // longer or shorter.
        Do(fmt::format("goto {} {}", chapter, FindChapter(Chapters(), chapter)->MaxCrosswordLevel()));
        Do("play 0");
    }
    void Win() {
        DoAll({"solve", "settle", "wait 2"});
        // Reading the log empties it, which is why the result can be ignored.
        Log("analytics");
    }
    void Tap(const std::string& path) { DoAll({"tap " + path, "wait 1", "settle"}); }

    int Magnifiers() { return Do("state")["hints"].value("Magnifier", 0); }
};

TEST_F(ChapterEndTest, ChapterFoursGiftIsDoubledOnceByAWatchedVideoAndNotByASkippedOne) {
    EnterLastLevelOf(4);
    const int before = Magnifiers();
    Win();
    Do("set ads skip");
    Tap("Double");
    // The gift itself accounts for one magnifier. A skipped video adds nothing and leaves both
    // ways of collecting open.
    EXPECT_EQ(Magnifiers(), before + 1);
    EXPECT_TRUE(IsTappable("CollectSingle"));
    // Drops the reports of the skipped video; otherwise the exact list at the end would hold its
    // tap as well.
    Log("analytics");

    Do("set ads ok");
    Tap("Double");
    RunUntil([this] { return Do("state")["screen"] == "level"; });
    EXPECT_EQ(Do("state")["chapter"], 5);
    EXPECT_EQ(Magnifiers(), before + 2);
    const std::string video = "trigger_screen=level_complete level=26 item=increased_reward_chapter";
    EXPECT_THAT(Reported({"rewarded"}), ElementsAre("rewarded_tap " + video, "rewarded_ad_success " + video));
}

TEST_F(ChapterEndTest, TheEndOfTheSetIsAnnouncedThereAndOnHomeAfterARestart) {
    EnterLastLevelOf(Chapters().back().level);
    Win();
    Tap("CollectSingle");
    EXPECT_EQ(Do("state")["dialogs"], Json::array({"INoLevelsDialog"}));

    // The notice must come back from saved progress: Play stays on home and shows the same dialog.
    DoAll({"restart", "settle"});
    Tap("Play");
    EXPECT_EQ(Do("state")["screen"], "home");
    EXPECT_EQ(Do("state")["dialogs"], Json::array({"INoLevelsDialog"}));
}

}  // namespace
}  // namespace qv::test
