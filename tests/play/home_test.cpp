/*
 * Drives the home screen from its launch to its request for a level, with stubs in place of the
 * ads, the daily gift, the wheel's status dialog and the leaderboard. LaunchAtHome stops the game
 * just as the screen appears and empties two feature slots; a test then puts its own stubs in and
 * lets time run. The ad, gift and wheel stubs finish only when a test says so, which holds the
 * screen between two steps. The count of level requests tells whether the screen has let the
 * player go.
 */
#include "core/ads/i_ads_manager.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/daily_gift/i_daily_gift_controller.h"
#include "core/features/feature_provider.h"
#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "core/registry/main_scene_context.h"
#include "core/screens/i_home_screen_component.h"
#include "drive/game_view.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

// The home screen's neighbours, reduced to what it can see of them. They write down what it asks.
using Calls = std::vector<std::string>;

// One flag, isDue, answers both whether ads are enabled and whether it is time for one, so
// RemoveAds turns both off together. The same unit is handed out for every placement.
struct StubAds final : Object, IAdsManager {
    struct Unit final : IInterstitial {
        bool IsReady() const override { return isReady; }
        void Preload() override { calls.emplace_back("preload"); }
        // Only notes the call; the ad counts as open until the test invokes OnClosed.
        void Show() override { calls.emplace_back("show"); }
        void ResetSubscriptions() override {}

        bool isReady = true;
        Calls calls;
    };

    bool IsNetworkEnable() override { return true; }
    bool IsAdsEnable() const override { return isDue; }
    const qv::AdsStatistic& AdsStatistic() const override { return statistic; }
    bool IsInterstitialTime(int) override { return isDue; }
    IRewardedVideo* GetRewardedVideo(AdsPlacementType) override { return nullptr; }
    IInterstitial* GetInterstitial(AdsPlacementType) override { return &unit; }
    void RemoveAds() override { isDue = false; }

    bool isDue = true;
    Unit unit;
    qv::AdsStatistic statistic;
};

struct StubGift final : IDailyGiftController {
    // The count is at least 1 after the increment, so this returns true: the gift claims to be on
    // screen and stays there until the test invokes OnHideComplete.
    bool TryShow() override { return ++shows; }
    int shows = 0;
};

struct StubWheelStatus final : BaseBehaviour, IWonderWheelStatusDialog {
    bool IsOpened() const override { return true; }
    void Show() override {}
    void Hide() override { OnHideComplete.InvokeOnce(); }
    IWonderWheelStatusDialog& Set(Action action) override {
        // Kept so that a test can press the level button by calling it, as often as it likes.
        onLevelButton = std::move(action);
        return *this;
    }
    IWonderWheelStatusDialog& Set(const IWonderWheelController&, int) override { return *this; }

    Action onLevelButton;
};

// The dialogs that the heart may open leave a word in shown; an empty string means that none of
// them was asked for.
struct StubLeaderboard final : ILeaderboardController {
    const LeaderboardSettings& Settings() const override { return settings; }
    const LeaderboardRewardsSettings& RewardsSettings() const override { return rewards; }
    Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() override { co_return std::nullopt; }
    Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() override { co_return std::nullopt; }
    bool IsEnableNow() const override { return isAvailable; }
    bool IsButtonEnable() const override { return false; }
    void ShowLeaderboardDialog() override { shown = "boards"; }
    // Goes straight on to the continuation, as if the tooltip had ended at once.
    void ShowLeaderboardDialogAfterTooltip(Action done) override { Call(done); }
    void ShowLeaderboardUnavailableDialog() override { shown = "unavailable"; }
    void ShowLevelRequiredDialog() override { shown = "level required"; }
    void ShowServerUnavailableDialog(Action done) override { Call(done); }

    LeaderboardSettings settings;
    LeaderboardRewardsSettings rewards;
    bool isAvailable = false;
    std::string shown;
};

class HomeTest : public GameTest {
protected:
    // Stops as the home screen comes up on level 3, before its pop-ups, with no feature but those that
    // the test then puts in.
    void LaunchAtHome() {
        // Moving to level 3 before the restart makes this a returning player, for whom the launch
        // ends at home and not in the tutorial.
        DoAll({"set network off", "settle", "goto 1 3", "restart"});
        RunUntil([] { return drive::CurrentScreen() == "home"; });
        // Both slots are emptied before time runs on, or a gift or a tooltip of the game's own
        // could come up in the middle of a test.
        Features().dailyGiftComponent = nullptr;
        Features().tooltipComponent = nullptr;
        // Counting starts afresh with each launch, so a test that launches several times reads the
        // last one alone.
        levelRequests = 0;
        Events().AddListener(events::kGameShowLevelRequest, this, [this] { ++levelRequests; });
    }

    // The ads are asked as the screen opens, so it is opened again.
    void ReopenWithAds() {
        LaunchAtHome();
        // Play leaves home, so that the ads manager can be replaced while the screen is closed.
        // Going back then opens home with the stub in place.
        DoAll({"settle", "tap Play", "settle"});
        if (IAdsManager* real = Services::Get<IAdsManager>()) Services::Remove<IAdsManager>(real);
        Services::Add<IAdsManager>(&ads);
        DoAll({"tap Back", "settle"});
        // The tap on Play above was counted as a request too.
        levelRequests = 0;
    }

    static FeatureProvider& Features() {
        // The concrete type is needed to reach the component slots. A provider of another type
        // would make the cast throw std::bad_cast.
        return dynamic_cast<FeatureProvider&>(*Services::Get<IFeatureProvider>());
    }
    static IEventDispatcher& Events() { return *Services::Get<IEventDispatcher>(); }

    StubAds ads;
    StubGift gift;
    StubLeaderboard leaderboard;
    int levelRequests = 0;
};

TEST_F(HomeTest, AReturningPlayerSeesTheirPlaceAndPlayLeadsToTheLevelAndBack) {
    LaunchAtHome();
    Do("settle");
    EXPECT_EQ(TextOf("Play/Face/Label"), "Level 3");
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(LogNames("sounds"), testing::Contains("music_home"));

    DoAll({"tap Play", "settle"});
    EXPECT_EQ(Do("state")["screen"], "level");
    EXPECT_FALSE(IsShown("Logo"));

    DoAll({"tap Back", "settle"});
    EXPECT_EQ(Do("state")["screen"], "home");
    EXPECT_TRUE(IsTappable("Play"));
}

TEST_F(HomeTest, PopUpsComeOneAtATimeAndAWishToPlayWaitsForTheLast) {
    LaunchAtHome();
    Features().dailyGiftComponent.controller = &gift;
    std::vector<std::pair<std::string_view, Action>> opened;
    for (const QueueName queue : {events::kServicesMarketOffers, events::kUiScreenDialogsQueue}) {
        // Each command stores its continuation and calls nothing, so its queue stands still until
        // the test runs next.
        Events().ScheduleEventCommand(queue, Command::Make(this, [&opened, queue](Action next) {
                                          opened.emplace_back(queue.text, next);
                                      }));
    }
    Do("wait 2");
    // A second request for home while the gift is up must neither show the gift again nor let the
    // queues begin.
    Events().TriggerEvent(events::kGameShowHomeRequest, {this});
    Do("wait 1");
    EXPECT_EQ(gift.shows, 1);
    EXPECT_TRUE(opened.empty());

    auto& status = SceneRoot().AddChild("Status").Add<StubWheelStatus>();
    Events().TriggerEvent(events::kUiDialogShow, {{&status}, &status});
    EXPECT_FALSE(SceneRoot().Find("Home")->Find("Glints")->IsActive());
    // The wish to play is made twice under the gift. It has to wait for the last pop-up and then
    // lead to a single request.
    status.onLevelButton();
    status.onLevelButton();
    status.Hide();
    EXPECT_TRUE(SceneRoot().Find("Home")->Find("Glints")->IsActive());

    gift.OnHideComplete.InvokeOnce();
    // The dialogs queue is served before the market offers, although the offers were scheduled
    // first.
    for (const QueueName queue : {events::kUiScreenDialogsQueue, events::kServicesMarketOffers}) {
        Do("wait 0.5");
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].first, queue.text);
        EXPECT_FALSE(IsTappable("Play"));
        EXPECT_EQ(levelRequests, 0);
        // The list is emptied before next runs, so that a pop-up which opens during the call is
        // kept for the coming pass.
        std::exchange(opened, {})[0].second();
    }
    Do("wait 1");
    EXPECT_EQ(levelRequests, 1);
}

TEST_F(HomeTest, ADueInterstitialPlaysBeforeTheLevel) {
    ReopenWithAds();
    DoAll({"tap Play", "wait 1"});
    EXPECT_EQ(ads.unit.calls, Calls{"show"});
    EXPECT_FALSE(IsTappable("Play"));
    EXPECT_EQ(levelRequests, 0);

    // Closing the ad is what lets the level start; the unit is also asked to load the ad after it.
    ads.unit.OnClosed.InvokeOnce();
    Do("wait 0.6");
    EXPECT_EQ(ads.unit.calls, (Calls{"show", "preload"}));
    EXPECT_EQ(levelRequests, 1);
}

TEST_F(HomeTest, AnInterstitialThatIsNotLoadedOrWasBoughtOffIsSkipped) {
    ads.unit.isReady = false;
    ReopenWithAds();
    DoAll({"tap Play", "settle"});
    EXPECT_EQ(levelRequests, 1);

    ads.unit.isReady = true;
    DoAll({"tap Back", "settle"});
    ads.RemoveAds();
    DoAll({"tap Play", "wait 1"});
    EXPECT_EQ(levelRequests, 2);
    // One preload over both visits and no show: on the first visit the ad was not ready, and by
    // the second tap on Play ads had been bought off.
    EXPECT_EQ(ads.unit.calls, Calls{"preload"});
}

TEST_F(HomeTest, TheHeartOpensTheBoardsOrSaysWhyNotOrStartsTheLevel) {
    struct Case {
        PlatformKind platform;
        bool isAvailable;
        LeaderboardSettings settings;
        std::string shown;
    };
    // The player stands at level 3, so a required level of 4 is a reason to refuse and 3 is not.
    // With the level reached but no boards available, Android goes on to the level while iOS says
    // that they are unavailable. Hidden boards are passed over without a word, even below the
    // required level.
    const Case cases[] = {
        {PlatformKind::Android, true, {.isEnable = true}, "boards"},
        {PlatformKind::Android, false, {.isEnable = true, .levelRequired = 4}, "level required"},
        {PlatformKind::Android, false, {.isEnable = true, .levelRequired = 3}, ""},
        {PlatformKind::Ios, false, {.isEnable = true, .levelRequired = 3}, "unavailable"},
        {PlatformKind::Ios, false, {.isEnable = true, .isHidden = true, .levelRequired = 4}, ""},
    };
    for (const Case& c : cases) {
        options.platform = c.platform;
        Relaunch();
        LaunchAtHome();
        Do("settle");
        leaderboard.isAvailable = c.isAvailable;
        leaderboard.settings = c.settings;
        leaderboard.shown.clear();
        // Put in again on each pass, since the relaunch has started the game anew.
        Features().leaderboardComponent.controller = &leaderboard;
        DoAll({"tap Heart", "wait 1"});
        EXPECT_EQ(leaderboard.shown, c.shown);
        // An empty shown means that the heart acted as Play, so exactly one level was requested; a
        // dialog must request none.
        EXPECT_EQ(levelRequests, c.shown.empty() ? 1 : 0);
    }
}

}  // namespace
}  // namespace qv::test
