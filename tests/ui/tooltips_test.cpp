/*
 * Drives the tooltip controller and its dialogs in a test scene, with fake feature controllers in
 * place of the game's. The fixture registers a builder for each dialog it needs, then Start builds
 * a scene, plugs in the fakes and adds a new controller. Tests move the player to a level, run a
 * check, read the open dialog's name with Showing and click through it with Choose. Callbacks made
 * by Count share one counter, which tells whether a check has finished. Time moves only when a
 * test runs it, so a count read straight after a check shows what happened inside the call.
 */
#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/features/quests/concrete_monthly_quest.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/seasons/i_seasons_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/market/i_sale_badge_component.h"
#include "core/view/tooltip_anchor.h"
#include "ui/coins/coins_ui_component.h"
#include "ui/player_ui_test.h"
#include "ui/theme/kit.h"
#include "ui/tooltips/feature_button_tooltips.h"
#include "ui/tooltips/tooltip_component.h"
#include "ui/tooltips/tooltip_controller.h"
#include "ui/tooltips/tooltip_dialog_layouts.h"

namespace qv::test {
namespace {

// Each keeps its dialog "open" until the test calls `close`.
struct FakeSeasons : ISeasonsController {
    bool HaveAnyUncollectedReward() const override { return false; }
    bool IsFeatureIntroduced() const override { return false; }
    int SeasonNumber() const override { return 1; }
    const SeasonsSettings& Settings() const override { return settings; }
    const ConcreteSeason* ActiveSeason() const override { return &season; }
    TimeSpan SeasonLeftTime() const override { return {}; }
    bool ClaimReward(int, bool) override { return false; }
    // The callback is stored and not run, so the tooltip queue stays held up until the test calls
    // it.
    void ShowSeasonsDialog(Action onComplete) override { close = std::move(onComplete); }
    void TryAutoShowSeasonsDialog(Action, Action) override {}

    // Level 5 puts the seasons tooltip at home on level 5, and on the level complete check already
    // at level 4.
    SeasonsSettings settings{.isEnable = true, .levelRequired = 5};
    SeasonProgress progress{.stageProgress = {{.stage = 1}}};
    // Built from `progress`, which must therefore be declared above it, as members are initialized
    // in order. The single stage of 300 points is where the expected "0/300" comes from.
    ConcreteSeason season{{.stages = {{.stageId = 1, .pointsRequired = 300}}}, progress, {}};
    Action close;
};

struct FakeQuests : IQuestsController {
    const QuestsSettings& Settings() const override { return settings; }
    // Makes a new quest from `content` and `progress` on each call, so two calls never return the
    // same object.
    std::shared_ptr<const ConcreteMonthlyQuest> ActiveProgress() const override {
        return std::make_shared<ConcreteMonthlyQuest>(content, progress, DateTime{}, false);
    }
    void ShowQuestsDialog(Action onHideComplete) override { close = std::move(onHideComplete); }
    void TryAutoShowQuestsDialog(Action, Action) override {}
    void SetMonthlyBadgeShown() override {}

    QuestsSettings settings{.levelRequired = 5};
    MonthlyQuestsModel content;
    QuestsMonthProgress progress;
    Action close;
};

struct FakeLeaderboard : ILeaderboardController {
    const LeaderboardSettings& Settings() const override { return settings; }
    const LeaderboardRewardsSettings& RewardsSettings() const override { return rewards; }
    Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() override { co_return std::nullopt; }
    Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() override { co_return std::nullopt; }
    // The one switch between an offline and an online server. IsButtonEnable stays true, so a
    // tooltip that fails to come is held back by the server and not by the button.
    bool IsEnableNow() const override { return isOnline; }
    bool IsButtonEnable() const override { return true; }
    void ShowLeaderboardDialog() override {}
    // Calls back at once, unlike the seasons and quests fakes, so no dialog has to be closed
    // before the check can finish.
    void ShowLeaderboardDialogAfterTooltip(Action onHideComplete) override { Call(onHideComplete); }
    void ShowLeaderboardUnavailableDialog() override {}
    void ShowLevelRequiredDialog() override {}
    void ShowServerUnavailableDialog(Action) override {}

    LeaderboardSettings settings{.isTooltipEnable = true};
    LeaderboardRewardsSettings rewards;
    bool isOnline = false;
};

// Tests set `isUnlocked` and `spinsLeft` and the dialog reads them back through IsWinCondition and
// SpinsLeft. Both ways of showing the wheel's dialog call back at once, the automatic one through
// `onFail`.
struct FakeWheel : IWonderWheelController {
    const WonderWheelSettings& Settings() const override { return settings; }
    bool IsEnable() const override { return true; }
    bool IsWinCondition() const override { return isUnlocked; }
    int WinCountCondition() const override { return 0; }
    int TodayWinCount() const override { return 0; }
    int DailySpinsCount() const override { return 4; }
    int SpinsLeft() const override { return spinsLeft; }
    int CurrentSpinCount() const override { return 1; }
    TimeSpan TimeLeft() const override { return {}; }
    const std::vector<WonderWheelReward>& Rewards() const override { return rewards; }
    const std::vector<KeyValueCounter>& RewardMultipliers() const override { return multipliers; }
    bool IsCurrentSpinFree() override { return true; }
    int GetSpinResultId() override { return 0; }
    void OnSpin(int) override {}
    void ShowWonderWheelDialog(Action onComplete) override { Call(onComplete); }
    void TryAutoShowWonderWheelDialog(Action onFail, Action) override { Call(onFail); }

    WonderWheelSettings settings;
    std::vector<WonderWheelReward> rewards;
    std::vector<KeyValueCounter> multipliers;
    bool isUnlocked = true;
    int spinsLeft = 3;
};

class TooltipTest : public PlayerUiTest {
protected:
    // The templates must be in place before Start. The random letter and flower hints have none on
    // purpose: the level 3 case below needs a tooltip that is due but has no dialog.
    void SetUp() override {
        PlayerUiTest::SetUp();
        dialogs.dialogTemplates = {
            DialogTemplate::Of<IGameShuffleTooltipDialog>(BuildShuffleTooltip),
            DialogTemplate::Of<IVocabularyTooltipDialog>(BuildVocabularyTooltip),
            DialogTemplate::Of<IRemoveAdsTooltipDialog>(BuildRemoveAdsTooltip),
            DialogTemplate::Of<ISeasonButtonTooltipDialog>(BuildSeasonButtonTooltip),
            DialogTemplate::Of<ISeasonInfoTooltipDialog>(BuildSeasonsInfoTooltip),
            DialogTemplate::Of<IQuestsIntroTooltipDialog>(BuildQuestsIntroTooltip),
            DialogTemplate::Of<ILeaderboardButtonTooltipDialog>(BuildLeaderboardButtonTooltip),
            DialogTemplate::Of<IWonderWheelButtonTooltipDialog>(BuildWonderWheelButtonTooltip),
        };
        Start();
    }

    // Tests also call this midway, as a restart: scene and controller are new, while the fakes and
    // `callbacks` keep their state. The fakes are attached before Initialize. The leaderboard is
    // left out, so only the test that attaches it can see its tooltip.
    void Start() {
        StartScene();
        features->seasonsComponent.controller = &seasons;
        features->questsComponent.controller = &quests;
        features->wonderWheelComponent.controller = &wheel;
        controller = &scene->Add<TooltipController>();
        controller->Initialize();
    }

    // Works for a dialog that is not open yet, too. The cast is to a reference, so a dialog of
    // another type throws std::bad_cast and fails the test.
    template <class Interface>
    FeatureTooltipDialog& DialogOf() {
        return dynamic_cast<FeatureTooltipDialog&>(*DialogFactory::Instance()->GetDialog<Interface>());
    }

    // The name of the open tooltip, once it takes input.
    std::string Showing() {
        // Some tests call this only for the time it runs, to let a tooltip finish opening, and
        // ignore the name.
        RunSeconds(0.6);
        const auto open = DialogFactory::Instance()->OpenDialogs();
        // Tooltips come one after another, so two open dialogs are a failure in whichever test
        // sees them.
        EXPECT_LE(open.size(), 1u);
        return open.empty() ? "" : open.back().dialog->GetNode().Name();
    }

    // Needs an open dialog: with none, at(0) throws std::out_of_range. The time run afterwards
    // lets the click take effect before the test looks again.
    void Choose(std::string_view button) {
        Click(*DialogFactory::Instance()->OpenDialogs().at(0).dialog->GetNode().Find(button));
        RunSeconds(0.3);
    }

    Action Count() {
        return [this] { ++callbacks; };
    }

    FakeSeasons seasons;
    FakeQuests quests;
    FakeLeaderboard leaderboard;
    FakeWheel wheel;
    // Owned by the scene. Start replaces it, so a copy of this pointer must not be kept across a
    // restart.
    TooltipController* controller = nullptr;
    int callbacks = 0;
};

// Each row gets a new scene and controller, and `callbacks` starts again from 0.
TEST_F(TooltipTest, MostAreDueAtTheirOwnLevelOnly) {
    using Check = void (ITooltipController::*)(Action);
    // Pointers to members let one loop drive different checks. The three rows for level 4 differ
    // only in the check: the seasons tooltip, required at 5, is offered on level complete and
    // refused in the other two places.
    const std::tuple<int, Check, std::string> cases[] = {
        {1, &ITooltipController::CheckLevelGamePlayTooltips, ""},
        {2, &ITooltipController::CheckLevelGamePlayTooltips, "GameShuffleTooltipDialog"},
        {3, &ITooltipController::CheckLevelGamePlayTooltips, ""},  // due, but without a dialog
        {4, &ITooltipController::CheckLevelTooltips, ""},
        {4, &ITooltipController::CheckHomeTooltips, ""},
        {4, &ITooltipController::CheckLevelCompleteTooltips, "SeasonButtonTooltipDialog"},
        {6, &ITooltipController::CheckHomeTooltips, "QuestsIntroTooltipDialog"},
    };
    for (const auto& [level, check, expected] : cases) {
        SCOPED_TRACE(level);
        Start();
        GoToLevel(level);
        callbacks = 0;
        (controller->*check)(Count());
        // Read before any time runs. With nothing to show, the check must call back before it
        // returns (1); with a tooltip to show, the callback has to wait for it (0).
        EXPECT_EQ(callbacks, expected.empty() ? 1 : 0);
        EXPECT_EQ(Showing(), expected);
    }
    // A tooltip that was due but had no dialog is not used up, so it can still be shown later.
    EXPECT_FALSE(controller->IsTooltipShown(TooltipType::RandomLetter));
}

// Seasons and quests both require level 5, so the first check queues two tooltips. The other two
// checks arrive while the first tooltip is open, and the expected order is seasons, quests,
// vocabulary.
TEST_F(TooltipTest, OverlappingChecksShareOneQueueAndAllCallBack) {
    GoToLevel(5);
    controller->CheckHomeTooltips(Count());
    EXPECT_EQ(Showing(), "SeasonButtonTooltipDialog");
    EXPECT_EQ(TextIn(*DialogOf<ISeasonButtonTooltipDialog>().GetNode().Find("Points")), "0/300");
    controller->CheckVocabularyTooltip(Count());
    // Asks again for tooltips that are already queued. They must not appear twice, but this check
    // still gets its own callback.
    controller->CheckHomeTooltips(Count());

    // Clicking the lit copy of the control opens the feature itself. The fake keeps that dialog
    // open, so no other tooltip may come until `close` is called.
    Choose("Control");
    EXPECT_EQ(Showing(), "");
    EXPECT_FALSE(controller->IsTooltipShown(TooltipType::SeasonsIntro)) << "the feature's dialog is open";
    Call(seasons.close);
    EXPECT_EQ(Showing(), "QuestsIntroTooltipDialog");

    // The feature goes away while its tooltip is open; the queue must still move on to the
    // vocabulary one.
    features->questsComponent = nullptr;
    Choose("Ok");
    EXPECT_EQ(Showing(), "VocabularyTooltipDialog");
    EXPECT_EQ(callbacks, 0);
    Choose("Control");
    EXPECT_EQ(Showing(), "");
    // One for each of the three checks, all held back until the last tooltip was done.
    EXPECT_EQ(callbacks, 3);

    Start();
    controller->CheckHomeTooltips(Count());
    controller->CheckVocabularyTooltip(Count());
    // Both new checks call back inside the call, as no time has run: 3 + 2 = 5.
    EXPECT_EQ(callbacks, 5) << "none comes again after a restart";
}

TEST_F(TooltipTest, TheLeaderboardsWaitsForTheServerAndCountsOnceItIsUp) {
    features->leaderboardComponent.controller = &leaderboard;
    // A check also accepts an empty callback. With the server down nothing opens, and the tooltip
    // must not be used up, or the next check would find nothing to show.
    controller->CheckHomeTooltips(nullptr);
    EXPECT_EQ(Showing(), "");

    leaderboard.isOnline = true;
    controller->CheckHomeTooltips(Count());
    EXPECT_EQ(Showing(), "LeaderboardButtonTooltipDialog");
    // Marked while the tooltip is still open, whereas the seasons one is still unmarked while its
    // feature's dialog is open.
    EXPECT_TRUE(controller->IsTooltipShown(TooltipType::LeaderboardIntro));
    EXPECT_EQ(callbacks, 0);
    Choose("Ok");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TooltipTest, AHintsTooltipFinishesLateAndIsDestroyed) {
    GoToLevel(2);
    // The first callback starts a second check from inside the controller's own notification.
    // Nothing is due by then, so Count runs at once and `callbacks` marks the moment the first
    // check finished.
    controller->CheckLevelGamePlayTooltips([this] { controller->CheckLevelGamePlayTooltips(Count()); });
    Showing();
    // A handle turns false once its object is destroyed, which the last line tests. A plain
    // pointer would dangle there.
    const Handle<FeatureTooltipDialog> dialog = &DialogOf<IGameShuffleTooltipDialog>();
    dialog->Hide();
    // Together the two waits place the callback between 0.9 and 1.1 seconds after Hide.
    RunSeconds(0.9);
    EXPECT_EQ(callbacks, 0);
    RunSeconds(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(dialog);
}

TEST_F(TooltipTest, AHintsLitCopyShowsTheStockThatTheBackdropDimsOnItsButton) {
    // Built directly in the scene, since the fixture registers no dialog template for these two
    // hints.
    auto& bulb = scene->Instantiate("Bulb", BuildRandomLetterTooltip);
    auto& flower = scene->Instantiate("Flower", BuildFlowerTooltip);
    const int bulbs = player->PlayerData().HintAmount(HintType::RandomLetter);
    // The checks below need one hint in stock and one at zero, so the test stops here if the
    // player starts with other amounts.
    ASSERT_GT(bulbs, 0);
    ASSERT_TRUE(player->TryUseHint(HintType::Flower));
    ASSERT_EQ(player->PlayerData().HintAmount(HintType::Flower), 0);
    bulb.ShowTooltip();
    flower.ShowTooltip();
    RunSeconds(0.6);
    EXPECT_TRUE(bulb.countObj->IsActiveInHierarchy());
    EXPECT_EQ(bulb.countTf->GetText(), fmt::format("x{}", bulbs));
    EXPECT_FALSE(flower.countObj->IsActiveInHierarchy());
}

TEST_F(TooltipTest, TheWheelsLitCopyShowsItsSpinsAndWhetherItIsUnlocked) {
    for (const bool isUnlocked : {true, false}) {
        SCOPED_TRACE(isUnlocked);
        wheel.isUnlocked = isUnlocked;
        // The two rounds use different numbers, so text left over from the first cannot pass in
        // the second.
        wheel.spinsLeft = isUnlocked ? 3 : 1;
        auto& dialog =
            dynamic_cast<WonderWheelButtonTooltipDialog&>(DialogOf<IWonderWheelButtonTooltipDialog>());
        dialog.ShowTooltip();
        Showing();
        EXPECT_EQ(dialog.spinAmountTf->GetText(), std::to_string(wheel.spinsLeft));
        EXPECT_EQ(dialog.spinView->IsActiveInHierarchy(), isUnlocked);
        EXPECT_EQ(dialog.warningView->IsActiveInHierarchy(), !isUnlocked);
        Choose("Ok");
        // Lets the tooltip finish closing before the next round shows it again.
        RunSeconds(0.6);
    }
}

TEST_F(TooltipTest, FollowsItsControlInEveryWindow) {
    Node& control = kit::Child(kit::SafeArea(*scene), "Bank", {132, 132});
    // Marks the control as the one that the vocabulary tooltip points at.
    control.Add<TooltipAnchor>(TooltipTarget::BonusWords);
    controller->CheckVocabularyTooltip(nullptr);
    Showing();
    const Node& root = DialogOf<IVocabularyTooltipDialog>().GetNode();

    // The tooltip stays open while the window goes from tall and narrow to wide, so it has to
    // follow its control and not just start in the right place.
    for (const Vec2 window : {Vec2{450, 1050}, Vec2{600, 800}, Vec2{1600, 900}}) {
        for (const Vec2 corner : {anchor::kBottomLeft, anchor::kTopRight}) {
            GetStage().SetWindowSize(window);
            // The offset runs from the corner towards the centre, so one expression keeps the
            // control inside the window at both corners.
            control.Place(corner, (anchor::kCenter - corner) * 220, control.Size());
            RunFrames(2);
            const Rect target = control.CanvasRect();
            const Rect copy = root.Find("Control")->CanvasRect();
            const Rect bubble = root.Find("Bubble")->CanvasRect();
            // The lit copy must cover the control exactly where it stands; the left edge and the
            // top are enough to catch a shift either way.
            EXPECT_NEAR(copy.min.x, target.min.x, 0.1);
            EXPECT_NEAR(copy.Max().y, target.Max().y, 0.1);
            EXPECT_NEAR(root.Find("Pointer")->Position().x, target.Center().x, 0.1);
            // The bubble may neither cover the control nor leave the safe area. The two opposite
            // corners take away the room on opposite sides.
            EXPECT_TRUE(bubble.Intersection(target).IsEmpty());
            EXPECT_TRUE(GetStage().SafeArea().Contains(bubble.min) &&
                        GetStage().SafeArea().Contains(bubble.Max()));
        }
    }
}

TEST_F(TooltipTest, TheSeasonsInfoTurnsThroughItsPages) {
    // Null until the seasons' level is reached, so callers must test the result before using it.
    EXPECT_EQ(controller->CheckSeasonsInfoTooltip(), nullptr);
    GoToLevel(5);
    controller->CheckSeasonsInfoTooltip()->SetPoints("7/300").AppendToHideComplete(Count()).ShowTooltip();
    Showing();
    auto& dialog = dynamic_cast<SeasonsInfoTooltipDialog&>(DialogOf<ISeasonInfoTooltipDialog>());
    EXPECT_EQ(dialog.pointsTf->GetText(), "7/300");
    // Each click turns one page, and the click on the last page closes the dialog. The callback
    // must therefore be missing before every click and present after the loop.
    for (const TipViewComponent* page : dialog.tipViewComponents) {
        EXPECT_EQ(callbacks, 0);
        ASSERT_TRUE(page->GetNode().IsActiveInHierarchy());
        Click(page->button->GetNode());
        RunSeconds(0.7);
    }
    EXPECT_EQ(callbacks, 1);
    // The level is still right, but the tooltip has been read and is not offered again.
    EXPECT_EQ(controller->CheckSeasonsInfoTooltip(), nullptr);
}

TEST_F(TooltipTest, RemoveAdsBorrowsTheCounter) {
    auto& counter = scene->Instantiate("Coins", [](Node& root) -> auto& { return BuildCoinsUi(root, {}); });
    FeatureTooltipDialog& dialog = DialogOf<IRemoveAdsTooltipDialog>();
    dialog.ShowTooltip();
    Showing();
    EXPECT_TRUE(counter.IsShown());
    // One layer above the dialog keeps the counter visible over the backdrop. It must not take
    // clicks while it is there.
    EXPECT_EQ(counter.LayerOrder(), dialog.SortingOrder() + 1);
    EXPECT_FALSE(counter.canvasGroup->BlocksRaycasts());
    Choose("Ok");
    // Closing the dialog gives the counter back: it is its own master again.
    EXPECT_TRUE(counter.IsCurrentMaster(&counter));
}

TEST_F(TooltipTest, RemoveAdsPointsAtTheCounterFromBelowItsSaleBadge) {
    // Reports itself as shown whatever is called, so the tooltip has to make room for it
    // throughout the test.
    struct Badge final : BaseBehaviour, ISaleBadgeComponent {
        bool IsShown() const override { return true; }
        void Show() override {}
        void Hide() override {}
        void SetEnable(bool) override {}
    };
    const CoinsUiParts parts{
        .saleBadge = [](Node& node) -> ISaleBadgeComponent& { return node.Add<Badge>(); }};
    auto& counter =
        scene->Instantiate("Coins", [&](Node& root) -> auto& { return BuildCoinsUi(root, parts); });
    counter.Show();
    FeatureTooltipDialog& dialog = DialogOf<IRemoveAdsTooltipDialog>();
    dialog.ShowTooltip();
    Showing();
    const Rect badge = counter.GetNode().Find("SaleBadge")->CanvasRect();
    const Rect pointer = dialog.GetNode().Find("Pointer")->CanvasRect();
    EXPECT_TRUE(dialog.GetNode().Find("Pointer")->IsActiveInHierarchy());
    // Canvas y grows upwards, so the pointer's tip ends below the badge's lower edge. The next
    // check keeps it from passing by standing wholly to the left of the badge.
    EXPECT_LT(pointer.Max().y, badge.min.y);
    EXPECT_GT(pointer.Max().x, badge.min.x);
}

TEST_F(TooltipTest, TheMessageWindowsButtonWorksOnce) {
    auto& tooltip = scene->Instantiate("Message", BuildTooltip);
    tooltip.SetValues("misc/level", Count(), ValueParam(3)).Show();
    RunSeconds(0.3);
    EXPECT_EQ(tooltip.messageTf->GetText(), "Level 3");
    Click(tooltip.okBtn->GetNode());
    // Follows the first click with no time in between, so the button must be spent at once and not
    // only after the window has closed.
    Click(tooltip.okBtn->GetNode());
    EXPECT_EQ(callbacks, 1);

    // Shown again without SetValues, the window has no callback left to run, so it comes without
    // its button.
    tooltip.Show();
    EXPECT_FALSE(tooltip.okBtn->IsActive());
}

}  // namespace
}  // namespace qv::test
