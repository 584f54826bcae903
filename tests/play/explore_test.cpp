/*
 * Checks the list of chapter cards: which card can be played, what progress it shows, how many
 * pictures are held while scrolling, and when downloaded pictures replace the built-in ones.
 * OpenAt puts the player at a level, restarts the game and opens the list. Card and List then look
 * into the dialog, which has to have been created by then. The last test has no need of the dialog
 * and asks the feature's controller for pictures directly.
 */
#include <fmt/format.h>

#include <set>

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_tree.h"
#include "features/explore/explore_component.h"
#include "features/explore/explore_dialog.h"
#include "support/game_test.h"
#include "ui/resources/mapped_file.h"

namespace qv::test {
namespace {

using explore::ExploreChapterComponent;
using testing::IsEmpty;

class ExploreTest : public GameTest {
protected:
    // Far into the game, every other feature would first introduce itself.
    ExploreTest() {
        Json remote;
        for (const char* key : {"quests_setup", "season_setup", "leaderboards_setup", "wonder_wheel_setup",
                                "daily_gift_setup", "minigames_setup", "butterfly_setup", "rate_us_setup"}) {
            remote[key]["isEnable"] = false;
        }
        SetRemoteConfig(remote.dump());
    }

    void OpenAt(int chapter, int level) {
        // The restart makes the game build its home screen from the saved position rather than
        // from the one it was launched with.
        DoAll({"settle", fmt::format("goto {} {}", chapter, level), "restart", "reach home"});
        Tap("Explore");
    }
    void Tap(const std::string& path) { DoAll({"tap " + path, "wait 1", "settle"}); }

    // Looked up on each call, so no reference is kept across a restart, which builds a new scene.
    static ScrollView& List() { return *SceneRoot().GetInChildren<explore::ExploreDialog>()->scrollRect; }
    static ExploreChapterComponent& Card(int chapter) {
        return *List().Content().Find(fmt::format("Chapter{}", chapter))->Get<ExploreChapterComponent>();
    }
    static int PicturesHeld() {
        int count = 0;
        // Counts the cards that have a sprite at the moment, whether they are in view or not.
        for (int chapter = 1; chapter <= 56; ++chapter) count += Card(chapter).bgImg->GetSprite() ? 1 : 0;
        return count;
    }
};

TEST_F(ExploreTest, OpensAtTheCurrentChapterWhoseCardAloneStartsTheLevel) {
    using enum ExploreChapterComponent::State;
    OpenAt(9, 6);
    EXPECT_THAT(Reported({"explore"}), testing::ElementsAre("explore_screen_view level=74"));
    EXPECT_EQ(TextOf("Chapter9/Title"), "Savanna Sunset");
    // The chapter starts at level 69, so its sixth level is the 74 reported above, and 69 to 81
    // makes 13 levels, of which 5 are done.
    EXPECT_EQ(TextOf("Chapter9/Levels"), "Levels 69-81");
    EXPECT_EQ(TextOf("Chapter9/Picture/Active/Bar/Progress"), "5/13");
    EXPECT_EQ(Card(8).GetState(), Completed);
    EXPECT_EQ(Card(10).GetState(), Locked);
    EXPECT_FALSE(IsTappable("Chapter8"));
    EXPECT_FALSE(IsTappable("Chapter10"));

    Tap("Chapter9");
    EXPECT_EQ(Do("state")["screen"], "level");

    // Wins one level and leaves the next, which moves the bar from 5 to 6.
    DoAll({"play 1", "tap Back", "wait 1", "reach home"});
    Tap("Explore");
    EXPECT_EQ(TextOf("Chapter9/Picture/Active/Bar/Progress"), "6/13");
    Tap("Close");
    EXPECT_EQ(Do("state")["screen"], "home");
}

TEST_F(ExploreTest, AfterTheLastLevelEveryChapterIsDone) {
    // Wins the very last level, after which there is no current chapter left to mark.
    DoAll({"settle", "goto 56 20", "play 1", "restart", "reach home"});
    Tap("Explore");
    EXPECT_EQ(Card(56).GetState(), ExploreChapterComponent::State::Completed);
    EXPECT_TRUE(IsShown("End/Message"));
}

TEST_F(ExploreTest, ScrollsOverEveryCardHoldingOnlyThoseNearTheView) {
    // Russian titles have to fit the cards as well, which the overflow check in the loop looks at.
    options.language = "ru";
    OpenAt(56, 1);
    std::set<std::string> pictures;
    for (int step = 0; step < 40; ++step) {
        for (int chapter = 1; chapter <= 56; ++chapter) {
            // A card counts as visible if its rectangle overlaps the list's own; it must then have
            // its picture, while the cards further off may have none.
            if (!Card(chapter).GetNode().CanvasRect().Intersection(List().GetNode().CanvasRect()).IsEmpty()) {
                pictures.emplace(Card(chapter).bgImg->GetSprite().Name());
                EXPECT_TRUE(Card(chapter).bgImg->GetSprite()) << chapter;
            }
        }
        // A limit on memory: at most 12 of the 56 pictures may be held at any step.
        EXPECT_LE(PicturesHeld(), 12);
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        // The list opens at the last chapter, so the offset goes down. The move takes 0.1 seconds
        // and the wait 0.12, so it has finished before the next step.
        List().SetOffset(List().Offset() - 600, 0.1f);
        Do("wait 0.12");
    }
    // The names are gathered in a set, so 56 means that every card came into view and that no two
    // share a picture.
    EXPECT_EQ(pictures.size(), 56u);
    Tap("Close");
    // Closing lets go of all pictures, though the cards themselves can still be found.
    EXPECT_EQ(PicturesHeld(), 0);
}

// A bundle with a card of its own for chapter 2, beside the game's real built-in files.
struct CardBundle final : Object, IResourceManager {
    bool IsInitialized() const override { return true; }
    // Makes everything count as already downloaded, so nothing has to be fetched first.
    bool IsAssetCached(std::string_view) const override { return true; }
    void ClearCache() override {}
    void LoadFromCatalogue(std::string, BytesCallback, Action, float) override {}
    std::optional<AssetBytes> LoadBuiltIn(const std::string& file) override {
        return MapFile(Engine::Current().AssetFolder() / file, file);
    }
    void LoadFromBundle(std::string name, BytesCallback onDone) override {
        // The index lists one card. Any other name gets the same picture under the name asked for,
        // and it is by this name that the test tells a downloaded card from a built-in one.
        if (name == "explore_res_config") return onDone(AssetBytes{name, "explore_chapter_02\n"});
        onDone(MapFile(Engine::Current().AssetFolder() / "pictures/card_09.jpg", name));
    }
};

TEST_F(ExploreTest, DownloadedCardsTakeOverAtTheEndOfAChapter) {
    DoAll({"settle", "goto 1 4", "play 0"});
    CardBundle bundle;
    // The game's own manager is taken out before the bundle takes its place under the same
    // interface.
    Services::Remove<IResourceManager>(Services::Get<IResourceManager>());
    Services::Add<IResourceManager>(&bundle);
    const auto cardOf = [](int chapter) {
        return std::string(
            Service<IFeatureProvider>()->ExploreController()->GetChapterSprite(chapter, true).Name());
    };

    Do("play 1");
    // Level 4 is won but the chapter goes on, so the built-in card is still in use. Solving the
    // next level ends the chapter and switches to the bundle.
    EXPECT_EQ(cardOf(2), "pictures/card_02.jpg");
    Do("solve");
    EXPECT_EQ(cardOf(2), "explore_chapter_02");
    // Chapter 3 is missing from the index and keeps its built-in card; a chapter that does not
    // exist falls back to the first one.
    EXPECT_EQ(cardOf(3), "pictures/card_03.jpg");
    EXPECT_EQ(cardOf(99), "pictures/card_01.jpg");
}

}  // namespace
}  // namespace qv::test
