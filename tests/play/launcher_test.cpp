/*
 * Follows the player between tutorial, home and levels, and watches the background that lies
 * behind them. Two layers take turns: the picture of a new chapter slides in on the layer that is
 * down, and the other is then switched off and loses its live wallpaper. Background() sums the
 * pair up in one string, which tests can compare at the moment a level starts. Two tests compare
 * the stage's draw revision across a quiet wait, to catch whatever keeps a still level being
 * redrawn.
 */
#include "core/events/i_event_dispatcher.h"
#include "core/game_data/i_game_data.h"
#include "core/market/i_market_manager.h"
#include "core/market/i_offer_provider.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "game/background/background_layout.h"
#include "game/wallpapers/live_wallpaper.h"
#include "platform/platform.h"
#include "platform/resources.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

// A butterfly is meant to keep the screen moving.
constexpr std::string_view kNoButterfly = R"({"butterfly_setup": {}})";

class LauncherTest : public GameTest {
protected:
    // The restart after goto brings the game up at home, with the given level as the next to play.
    void GoHomeAt(int chapter, int level) {
        Do("goto " + std::to_string(chapter) + " " + std::to_string(level));
        DoAll({"restart", "set network off", "settle"});
    }
    static int LastLevelOf(int chapter) {
        return FindChapter(Services::Get<IGameData>()->ChaptersData(), chapter)->MaxCrosswordLevel();
    }

    static Node& Layer(int number) { return *SceneRoot().Find("Background" + std::to_string(number)); }
    static std::string PictureOf(const Node& layer) {
        return std::string(layer.Get<game::BackgroundLayout>()->bgImg->GetSprite().Name());
    }

    // The picture of the one layer that is up, followed by a plus if it has a live wallpaper.
    static std::string Background() {
        // With both layers up or both down there is no single picture to name.
        if (Layer(1).IsActive() == Layer(2).IsActive()) return "sliding";
        const Node& layer = Layer(Layer(1).IsActive() ? 1 : 2);
        // Folder and extension are dropped, which leaves names such as chapter_01, or chapter_01+
        // with a wallpaper.
        return std::filesystem::path(PictureOf(layer)).stem().string() +
               (layer.Find("LiveWallpaper") ? "+" : "");
    }

    Service<IEventDispatcher> events;
};

TEST_F(LauncherTest, ANewPlayerBeginsInTheTutorialWhichIsGoneSoonAfterTheNextLevelStarts) {
    Do("settle");
    EXPECT_EQ(Do("state")["screen"], "tutorial");
    // The handle turns false once its node is destroyed, which the last check relies on.
    const Handle<Node> tutorial = SceneRoot().Find("Tutorial");
    ASSERT_TRUE(tutorial);

    DoAll({"play 1", "wait 2"});
    EXPECT_EQ(Do("state")["screen"], "level");
    EXPECT_FALSE(tutorial);
}

TEST_F(LauncherTest, TwoRequestsInOneBreathStartTheLevelOnce) {
    Do("settle");
    GoHomeAt(1, 3);
    int starts = 0;
    events->AddListener(events::kGameLevelStartBegin, this, [&starts] { ++starts; });
    Do("tap Play");
    // Answers the first request with another one 0.02 later. The flag keeps it from answering its
    // own request, which would go on without end.
    events->AddListener(events::kGameShowLevelRequest, this, [this, isFirst = true]() mutable {
        if (std::exchange(isFirst, false)) events->TriggerEvent(events::kGameShowLevelRequest, {this}, 0.02f);
    });
    Do("settle");
    EXPECT_EQ(starts, 1);
}

TEST_F(LauncherTest, EachNewChapterSlidesInOnTheOtherLayerBeforeItsFirstLevel) {
    Do("settle");
    // One level before the chapter's last. Play opens it, and two wins open the last level and
    // then chapter 2: three starts, one slide.
    GoHomeAt(1, LastLevelOf(1) - 1);
    std::vector<std::string> seenAtStart;
    events->AddListener(events::kGameLevelStartBegin, this, [&] { seenAtStart.push_back(Background()); });
    DoAll({"tap Play", "settle", "play 2"});
    EXPECT_THAT(seenAtStart, testing::ElementsAre("chapter_01+", "chapter_01+", "chapter_02+"));
    EXPECT_EQ(std::ranges::count(LogNames("sounds"), "slide"), 1);
    // Layer 1 held chapter 1. Being down is not enough: its wallpaper has to be gone as well.
    EXPECT_FALSE(Layer(1).IsActive() || Layer(1).Find("LiveWallpaper"));

    DoAll({"tap Back", "settle"});
    Do("goto 2 " + std::to_string(LastLevelOf(2)));
    DoAll({"tap Play", "settle", "play 1"});
    EXPECT_EQ(Background(), "chapter_03+");
    // Chapter 3 is back on layer 1, which has to cover the whole stage again after having slid
    // away.
    EXPECT_EQ(Layer(1).CanvasRect(), Engine::Current().GetStage().CanvasRect());
}

TEST_F(LauncherTest, ThePictureThatStandsInForAMissingOneHasNoWallpaper) {
    DoAll({"set network off", "settle"});
    GoHomeAt(4, 1);
    EXPECT_EQ(Background(), "bg_default");
}

TEST_F(LauncherTest, NothingThatWasLeftBehindKeepsAStillLevelBeingRedrawn) {
    SetRemoteConfig(kNoButterfly);
    DoAll({"set network off", "settle"});
    GoHomeAt(4, 1);  // no wallpaper while offline, and too early for an offer
    DoAll({"play 0", "wait 3"});
    const Stage& stage = Engine::Current().GetStage();
    const long before = stage.DrawRevision();
    Do("wait 4");
    // Equal, not merely close: a single redraw in these four seconds means that something is still
    // changing.
    EXPECT_EQ(stage.DrawRevision(), before);
}

TEST_F(LauncherTest, AfterAnOfferOnlyItsBadgesCountdownRedrawsTheLevel) {
    SetRemoteConfig(kNoButterfly);
    DoAll({"set network off", "settle"});
    GoHomeAt(7, 1);
    DoAll({"play 0", "wait 4"});
    // Without an active offer there would be no badge, and the limit below would prove nothing.
    ASSERT_TRUE(Services::Get<IMarketManager>()->OfferProvider()->HaveActiveOffers());
    const Stage& stage = Engine::Current().GetStage();
    const long before = stage.DrawRevision();
    Do("wait 4");
    // Room for a countdown that ticks once a second, but not for anything that moves in every
    // frame.
    EXPECT_LE(stage.DrawRevision() - before, 5);
}

// A malformed file or an unknown sprite logs an error.
TEST_F(LauncherTest, EveryShippedWallpaperCanBeBuilt) {
    Do("settle");
    const Resources& resources = Platform::Current().GetResources();
    const std::vector<std::string> files = resources.List("config/wallpapers");
    // Keeps the loop from passing on an empty list.
    EXPECT_GE(files.size(), 4);
    for (const std::string& file : files) {
        const std::string text = resources.Read(file);
        const auto wallpaper = ReadAsset<game::LiveWallpaper>(AssetBytes{file, text});
        ASSERT_TRUE(wallpaper && !wallpaper->elements.empty()) << file;
        Layer(1).Get<game::BackgroundLayout>()->SetLiveWallpaper(
            [&](Node& root) { game::BuildLiveWallpaper(root, *wallpaper); });
        // Gives each wallpaper a few frames before the next file takes its place.
        Do("wait 0.1");
    }
}

}  // namespace
}  // namespace qv::test
