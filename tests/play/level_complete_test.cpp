#include <fmt/format.h>

#include "core/ads/ad_units.h"
#include "core/ads/ads_dialogs.h"
#include "core/ads/ads_statistic.h"
#include "core/ads/i_ads_manager.h"
#include "core/dialogs/dialog.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/feature_provider.h"
#include "core/features/minigames/i_minigames_controller.h"
#include "core/features/minigames/i_minigames_launcher_dialog.h"
#include "core/features/minigames/minigames_settings_config.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "core/game_data/i_game_data.h"
#include "core/player/players_stats.h"
#include "core/registry/main_scene_context.h"
#include "core/screens/i_level_complete_component.h"
#include "core/view/i_coins_ui.h"
#include "support/game_test.h"

namespace qv {
namespace {

using testing::Contains;
using testing::Not;

// Stand-ins for the screen's neighbours, which answer only when the test makes them.

template <class Interface>
struct QuietDialog : Dialog, Interface {
    void OnCreate() override {}
    void Show() override { ++shows; }
    void Hide() override {}
    int shows = 0;
};

// Keeps only the callbacks that are due after the video has closed; the test calls watch or fail
// in the viewer's place.
struct VideoViewer final : QuietDialog<IRewardedVideoView> {
    IRewardedVideoView* SetPlacement(AdsPlacementType) override { return this; }
    IRewardedVideoView* SetRewardedPopup(int) override { return this; }
    IRewardedVideoView* SetWatchResults(Action, Action) override { return this; }
    IRewardedVideoView* SetWatchResultsOnClosed(Action onSuccess, Action onFail) override {
        watch = std::move(onSuccess);
        fail = std::move(onFail);
        return this;
    }
    Action watch, fail;
};

struct WheelStatus final : QuietDialog<IWonderWheelStatusDialog> {
    IWonderWheelStatusDialog& Set(const IWonderWheelController&, int) override { return *this; }
    IWonderWheelStatusDialog& Set(Action onLevelButton) override {
        // Kept so that a test can press the level button.
        pressLevel = std::move(onLevelButton);
        return *this;
    }
    Action pressLevel;
};

// Dialog and controller in one object, which a test lists in the factory and also puts into the
// features. It names no minigame, but IsEnableNow is true, and that is enough for the screen to
// show the offer.
struct MinigameOffer final : QuietDialog<IMinigamesLauncherDialog>, IMinigamesController {
    IMinigamesLauncherDialog& AppendToCancelEvent(Action) override { return *this; }
    IMinigamesLauncherDialog& AppendToPlayEvent(Action callback) override {
        accept = std::move(callback);
        return *this;
    }
    const MinigamesSettings& Settings() const override {
        return Config<MinigamesSettingsConfig>().Settings();
    }
    const Minigame* ActiveMinigame() const override { return nullptr; }
    const Minigame* GetNextMinigameData() const override { return nullptr; }
    bool IsEnableNow() const override { return true; }
    Action accept;
};

struct Dialogs final : Component, IDialogFactory {
    // For a type that was not listed, operator[] adds a null entry, so the game is told that there
    // is no such dialog.
    Object* FindDialog(TypeId type) override { return listed[type.fullName]; }
    Object* MakeNativeDialog(TypeId) override { return nullptr; }
    std::map<std::string_view, Object*> listed;
};

// Manager and interstitial in one. isDue decides whether an ad should come and isLoaded whether it
// can. Preload sets isLoaded from hasFill, so a test can have an ad that is due but has nothing to
// show.
struct Ads final : Component, IAdsManager, IInterstitial {
    bool IsNetworkEnable() override { return true; }
    bool IsAdsEnable() const override { return isDue; }
    const qv::AdsStatistic& AdsStatistic() const override { return statistic; }
    bool IsInterstitialTime(int) override { return isDue; }
    IRewardedVideo* GetRewardedVideo(AdsPlacementType) override { return nullptr; }
    IInterstitial* GetInterstitial(AdsPlacementType) override { return this; }
    void RemoveAds() override { isDue = false; }

    bool IsReady() const override { return isLoaded; }
    void Preload() override { isLoaded = hasFill; }
    void Show() override { ++shows; }
    void ResetSubscriptions() override {}

    qv::AdsStatistic statistic;
    bool isDue = false, hasFill = true, isLoaded = false;
    int shows = 0;
};

class LevelCompleteTest : public test::GameTest {
protected:
    void SetUp() override {
        // The game has to be up before its services can be replaced.
        Do("settle");
        dialogs = &Replace<IDialogFactory, Dialogs>();
        ads = &Replace<IAdsManager, Ads>();
    }

    template <class Interface, class StandIn>
    static StandIn& Replace() {
        auto& standIn = SceneRoot().AddChild("StandIn").Add<StandIn>();
        // The old service goes before the new one is added, so the interface has one provider at a
        // time.
        Services::Remove<Interface>(Services::Get<Interface>());
        Services::Add<Interface>(&standIn);
        return standIn;
    }
    template <class Interface, class StandIn = QuietDialog<Interface>>
    StandIn& AddDialog() {
        auto& dialog = SceneRoot().AddChild("StandIn").Add<StandIn>();
        dialogs->listed[TypeId::Of<Interface>().fullName] = &dialog;
        return dialog;
    }

    // Ends in the frame in which the screen comes up; `before` is the state before the level's first word.
    // Level 0 is the last.
    void Win(int chapter, int level = 0) {
        // Chapters count from 1 and the array from 0. Levels count from 1 too, so the number of
        // tasks is the number of the last level.
        if (level == 0) level = static_cast<int>(Do("levels")["chapters"][chapter - 1]["tasks"].size());
        DoAll({fmt::format("goto {} {}", chapter, level), "wait 2"});
        // Taken before the solving, so that Gain covers all that the level pays.
        before = Do("state");
        Do("solve");
    }
    void TapWhenReady(const std::string& button) {
        // Waits because a button can be on screen for a while before it takes input.
        RunUntil([&] { return IsTappable(button); });
        DoAll({"tap " + button, "wait 0.3"});
    }
    void ExpectNextLevel() {
        RunUntil([this] { return Screen() == "level"; }, 10);
        Do("settle");
        // The level number runs on across chapters, so the gain is 1 even where the next level
        // opens a new chapter.
        EXPECT_EQ(Gain("level"), 1);
        EXPECT_FALSE(IsShown("Medal/Number"));
    }
    std::string Screen() { return Do("state")["screen"]; }
    int Gain(const char* field) { return Do("state")[field].get<int>() - before[field].get<int>(); }

    Dialogs* dialogs = nullptr;
    Ads* ads = nullptr;
    Json before;
};

TEST_F(LevelCompleteTest, ALevelIsCountedInAndPaidBeforeTheScreenTakesInput) {
    Win(2, 3);
    RunUntil([this] { return IsShown("Next"); });
    EXPECT_FALSE(IsTappable("Next"));
    Do("settle");
    EXPECT_EQ(TextOf("Title/Text"), "Level complete!");
    EXPECT_EQ(TextOf("Track/Count"), "3/6");
    EXPECT_EQ(TextOf("Score/Container/Value"), Do("state")["happiness"].dump());
    EXPECT_EQ(TextOf("Next/Face/Label"), fmt::format("Level {}", before["level"].get<int>() + 1));
    EXPECT_EQ(Gain("coins"), 5);
    Do("check");  // the counter among the rest: its coins have flown in
    EXPECT_THAT(LogNames("haptics"), Contains("TripleBeep"));
    Do("tap Next");
    ExpectNextLevel();

    // Reading the log drops the request that Next has already sent. Hiding a screen that has gone
    // must not send another.
    Log("events");
    SceneRoot().GetInChildren<ILevelCompleteComponent>()->Hide();
    Do("wait 1");
    EXPECT_THAT(LogNames("events"), Not(Contains("GAME_SHOW_LEVEL_REQUEST")));
}

TEST_F(LevelCompleteTest, AnEarlyChaptersGiftIsPaidOnceWithNoOfferToDoubleIt) {
    Win(3);
    Do("settle");
    EXPECT_EQ(TextOf("Title/Text"), "Chapter complete!");
    EXPECT_FALSE(IsShown("Double"));
    EXPECT_EQ(Gain("coins"), 75);
    Do("tap Collect");
    ExpectNextLevel();
    // Unchanged, since the gift was paid as the screen came up and Collect only leads on.
    EXPECT_EQ(Gain("coins"), 75);
    EXPECT_EQ(Gain("chapter"), 1);
}

TEST_F(LevelCompleteTest, OnlyAWatchedVideoDoublesTheGiftAndNothingCanBeTappedWhileItLoads) {
    Win(5);
    TapWhenReady("Double");
    EXPECT_TRUE(IsTappable("CollectSingle")) << "with no viewer there is nothing to wait for";

    // Up to here the factory had no viewer, so the first tap on Double came to nothing and left
    // both buttons usable.
    auto& viewer = AddDialog<IRewardedVideoView, VideoViewer>();
    TapWhenReady("Double");
    Do("wait 3");
    EXPECT_FALSE(IsTappable("CollectSingle") || IsTappable("Double"));
    // A failed video leaves the 100 that were paid at first and gives the buttons back.
    viewer.fail();
    EXPECT_EQ(Gain("coins"), 100);

    TapWhenReady("Double");
    viewer.watch();
    // The label shows the doubled sum, but only the missing half is added: 100 + 100 makes the
    // gain of 200.
    EXPECT_EQ(TextOf("Amount/Value"), "+200");
    EXPECT_FALSE(IsTappable("Double"));
    ExpectNextLevel();
    EXPECT_EQ(Gain("coins"), 200);
}

TEST_F(LevelCompleteTest, ChapterFoursGiftCanBeCollectedAsItIsAMomentAfterTheOffer) {
    Win(4);
    RunUntil([this] { return IsTappable("Double"); });
    // The offer to double comes alone at first; the plain way to collect follows a moment later.
    EXPECT_FALSE(IsShown("CollectSingle"));
    TapWhenReady("CollectSingle");
    ExpectNextLevel();
    // The default of 0 serves a player who had no Magnifier entry before the level.
    EXPECT_EQ(Do("state")["hints"]["Magnifier"], before["hints"].value("Magnifier", 0) + 1);
}

TEST_F(LevelCompleteTest, ADueInterstitialComesFirstUnlessItIsMissingOrAdsWereJustRemoved) {
    ads->isDue = true;
    // Due but with nothing to load: the screen has to go on as if there were no ad.
    ads->hasFill = false;
    Win(1, 2);
    TapWhenReady("Next");
    ExpectNextLevel();

    ads->hasFill = true;
    Win(1, 3);
    TapWhenReady("Next");
    Do("wait 2");
    EXPECT_EQ(Screen(), "level_complete");
    EXPECT_FALSE(IsTappable("Next"));
    // Until the ad is closed the screen stays and its button is dead; closing it leads on.
    ads->OnClosed.InvokeOnce();
    ExpectNextLevel();

    Win(1, 4);
    Do("settle");
    // The ad was due when the screen came up. Removing ads after that must still count, so shows
    // stays at 1.
    ads->RemoveAds();
    Do("tap Next");
    ExpectNextLevel();
    EXPECT_EQ(ads->shows, 1);
}

TEST_F(LevelCompleteTest, AWishToGoOnMadeWhileTheScreenIsComingIsGrantedAfterwards) {
    auto& status = AddDialog<IWonderWheelStatusDialog, WheelStatus>();
    Win(1, 2);
    // One second in, the screen is still coming up, so the press has to be remembered. The level's
    // 5 coins must not get lost over it.
    Do("wait 1");
    Services::Get<IEventDispatcher>()->TriggerEvent(events::kUiDialogShow, {{&status}, &status});
    status.pressLevel();
    ExpectNextLevel();
    EXPECT_EQ(Gain("coins"), 5);
}

TEST_F(LevelCompleteTest, WithNoLeaderboardTheHeartLeadsOnAndAMinigameCanTakeTheNextLevelsPlace) {
    auto& offer = AddDialog<IMinigamesLauncherDialog, MinigameOffer>();
    auto& features = dynamic_cast<FeatureProvider&>(*Services::Get<IFeatureProvider>());
    // Without a leaderboard the heart becomes another way on, which here runs into the minigame
    // offer.
    features.leaderboardComponent = nullptr;
    features.minigamesComponent.controller = &offer;
    Win(1, 2);
    TapWhenReady("Container/Heart");
    ASSERT_EQ(offer.shows, 1);
    Log("events");
    offer.accept();
    // Accepting gives the place to the minigame: screen and coin counter go away, and no level is
    // asked for.
    Do("wait 1");
    EXPECT_FALSE(IsShown("Next"));
    EXPECT_FALSE(FindInMainScene<ICoinsUiComponent>()->IsShown());
    EXPECT_THAT(LogNames("events"), Not(Contains("GAME_SHOW_LEVEL_REQUEST")));
    features.minigamesComponent = nullptr;
}

TEST_F(LevelCompleteTest, AfterTheLastLevelOfAllEveryWayOnSaysThatThereAreNoMore) {
    auto& noLevels = AddDialog<INoLevelsDialog>();
    // The number of chapters is also the number of the last one, and without a level Win plays
    // that chapter's last.
    Win(static_cast<int>(Do("levels")["chapters"].size()));
    TapWhenReady("CollectSingle");
    RunUntil([&] { return noLevels.shows == 1; });
    // Collecting has brought the dialog once and left the screen up; Next must bring it a second
    // time.
    TapWhenReady("Next");
    EXPECT_EQ(noLevels.shows, 2);
    EXPECT_EQ(Screen(), "level_complete");
}

TEST_F(LevelCompleteTest, TheNextLevelShowsItsOwnShareOfPlayers) {
    Win(1, 2);
    TapWhenReady("Next");
    ExpectNextLevel();
    // Level 2 was won, so the row for level 3 is the one on show.
    const LevelStat* row = Services::Get<IGameData>()->GetPlayersStats().Find(1, 3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf("Stats/Container/Text"), "An estimated " + row->percent + " solve it");
}

TEST_F(LevelCompleteTest, ATestersJumpTakesTheScreenAwayHalfShownAndItWorksAfterwards) {
    Win(1, 2);
    Do("wait 1");
    // Jumps while the first screen is still half shown. Win notes the state anew, so the 5 coins
    // below are those of the second level alone.
    Win(1, 4);
    TapWhenReady("Next");
    ExpectNextLevel();
    EXPECT_EQ(Gain("coins"), 5);
}

}  // namespace
}  // namespace qv
