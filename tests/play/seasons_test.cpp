/*
 * Plays the game through whole seasons under a driven clock, and checks when seasons begin and
 * end, which rewards pay, and how many seasons a bought pass covers. The fixture sets a date and a
 * remote season setup first, and a test may replace either before it launches. Then the tests move
 * the days on and compare the live controller with the stored progress record. Purchases run
 * against a simulated store, whose ledger tells what was paid and what is still unfinished. The
 * last test needs no game: it builds seasons by hand and checks the fill of the bar in each row.
 */
#include "core/features/i_feature_provider.h"
#include "features/seasons/season_stages.h"
#include "features/seasons/seasons_component.h"
#include "platform/platform.h"
#include "platform/purchases/purchase_service.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 24 * 60 * 60;

class SeasonsTest : public GameTest {
protected:
    SeasonsTest() {
        // The expected dates are counted from this one. With 14 days of season and 2 of pause,
        // seasons start every 16 days: 1 March, 17 March, 2 April, 18 April.
        now = "2024-03-01T10:00:00";
        Configure();
    }

    // Stage N needs 100 N points, and pays 10 N coins free and 100 N golden.
    void Configure(int levelRequired = 1, int stageCount = 10, int duration = 14, int delay = 2) {
        const auto coins = [](int amount) {
            return Json{{"imageName", "unheard-of"}, {"rewards", {{{"type", 0}, {"amount", amount}}}}};
        };
        Json season{{"id", 7}, {"daysDuration", duration}, {"daysDelay", delay}, {"stages", Json::array()}};
        for (int n = 1; n <= stageCount; ++n) {
            season["stages"].push_back({{"stageId", n},
                                        {"pointsRequired", 100 * n},
                                        {"freePass", coins(10 * n)},
                                        {"goldenPass", coins(100 * n)}});
        }
        Json remote = HomeFeaturesOffBut("season_setup");
        remote["season_setup"] = {
            {"isEnable", true}, {"levelRequired", levelRequired}, {"seasons", {season}}};
        SetRemoteConfig(remote.dump());
    }

    // The skip is given in seconds, so 2 days become 172800. The wait lets the game run for a
    // moment on the new date before the test looks.
    void Away(int days) { DoAll({"away " + std::to_string(days * kDay), "wait 1"}); }
    ISeasonsController& Seasons() { return *Service<IFeatureProvider>()->SeasonsController(); }
    // Reads the progress from its record, whereas Seasons() asks the running controller, so a test
    // can check both.
    Json Progress() { return Do("record " + std::string(seasons::SeasonsData::kKey))["value"]["progress"]; }
    std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }
    int Coins() { return player->PlayerData().coins; }

    const StoreLedger& Ledger() { return GetDriver().GetPlatform().Get<PurchaseService>().Ledger(); }

    Service<IMarketManager> market;
    Service<IPlayerDataController> player;
};

TEST_F(SeasonsTest, SeasonsKeepToTheirGridOfDaysAndCountThoseThatWereMissed) {
    LaunchAtHome(250);
    int finishes = 0;
    Seasons().OnSeasonFinished.Add([&finishes] { ++finishes; });
    Away(13);
    // It is just past 10:00 on 14 March and the season ends at midnight, so slightly less than 14
    // hours are left, which makes 13 whole ones.
    EXPECT_EQ(Seasons().SeasonLeftTime().WholeHours(), 13);
    DoAll({"tap Seasons/View/Open", "settle", "tap Window/Close", "settle"});
    Away(1);
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_FALSE(IsShown("Seasons/View/Open"));
    // Stage 1 needs 100 points and was reached with 250, so the claim is refused because the
    // season ended on 15 March, not for lack of points.
    EXPECT_FALSE(Seasons().ClaimReward(1, true)) << "unclaimed rewards lapse";
    // A further day inside the pause must not announce the same finish again.
    Away(1);
    EXPECT_EQ(finishes, 1);

    // This makes 50 days since 1 March. Three periods of 16 days are over, so season 4 is running,
    // and it starts on day 48, 18 April, rather than on the day of the return.
    Away(35);
    EXPECT_EQ(Seasons().SeasonNumber(), 4);
    const Json progress = Progress();
    EXPECT_EQ(progress["startDay"], "24-04-18");
    EXPECT_EQ(progress["finishDay"], "24-05-02");
    EXPECT_EQ(progress["restartDay"], "24-05-04");
    // The points held so far become the base of the new season, so none of its stages is reached
    // yet.
    EXPECT_EQ(progress["startPoints"], 250);
    EXPECT_FALSE(Seasons().HaveAnyUncollectedReward());
}

TEST_F(SeasonsTest, TheFirstSeasonWaitsForItsLevelAndCountsTheHappinessSinceSetup) {
    now = "2031-12-25T10:00:00";
    Configure(5);
    LaunchAtHome(100);
    EXPECT_EQ(TextOf("Locked/Level/Value"), "Level 5");
    Away(1);
    Away(1);
    // Two days pass below the required level without starting a season.
    EXPECT_EQ(Seasons().SeasonNumber(), 0);

    DoAll({"tap Play", "solve", "settle"});
    const int coins = Coins();
    EXPECT_THAT(Dialogs(), ElementsAre("ISeasonButtonTooltipDialog"));
    DoAll({"tap Ok", "settle", "tap Ok", "settle", "tap Ok", "settle", "tap Ok", "wait 4"});
    EXPECT_THAT(Dialogs(), ElementsAre("ISeasonsDialog"));
    EXPECT_EQ(Coins(), coins + 10) << "the tour claims the first reward";
    EXPECT_TRUE(Seasons().IsFeatureIntroduced());
    EXPECT_EQ(Seasons().SeasonNumber(), 1);
    // The base is 0 although 100 points were there at launch. Those points count, and they are
    // what reaches stage 1 for the tour's claim.
    EXPECT_EQ(Progress()["startPoints"], 0);
    // The 14 days run from 27 December, when the level was reached, not from the setup on the
    // 25th.
    EXPECT_EQ(Progress()["finishDay"], "32-01-10");
}

TEST_F(SeasonsTest, FreeAndGoldenRewardsPayOnceAcrossRestarts) {
    LaunchAtHome(250);
    const int coins = Coins();
    // With 250 points stages 1 and 2 are reached, and the label shows the goal of stage 3.
    EXPECT_EQ(TextOf("Open/Points/Value"), "250/300");
    // The second argument is true for the free reward and false for the golden one.
    EXPECT_FALSE(Seasons().ClaimReward(3, true)) << "not reached";
    EXPECT_FALSE(Seasons().ClaimReward(1, false)) << "no pass";
    EXPECT_FALSE(Seasons().ClaimReward(99, true));

    DoAll({"set store ok", "tap Seasons/View/Open", "settle"});
    EXPECT_THAT(Dialogs(), ElementsAre("ISeasonsDialog", "IGoldenPassOfferDialog"));
    DoAll({"tap Body/Buy", "wait 5", "settle"});
    EXPECT_THAT(Dialogs(), ElementsAre("ISeasonsDialog"));
    EXPECT_FALSE(IsShown("GoldenPass/Buy"));

    DoAll({"tap Stage1/Free/Take", "wait 1"});
    EXPECT_THAT(Dialogs(), ElementsAre("ISeasonsDialog", "ISeasonsRewardDialog"));
    DoAll({"settle", "tap Stage2/Golden/Take", "wait 1"});
    const std::string bought =
        "trigger_screen=home purchase_place=seasons_popup item=golden_pass_4.99 level=4";
    EXPECT_THAT(Reported({"seasons", "offer", "purchase"}),
                ElementsAre("seasons_prize_collected stage=3", "seasons_prize_collected stage=1",
                            "seasons_prize_collected stage=99", "seasons_view prize_available=1",
                            "offer_view trigger_screen=seasons level=4 item=golden_pass",
                            "purchase_tap " + bought, "purchase_success " + bought,
                            "seasons_prize_collected stage=1", "seasons_prize_collected stage=2"))
        << "every claim is reported, also one that is refused";
    // The kill comes a second after the tap on the golden reward, so both payments must be in the
    // saved progress by then.
    DoAll({"kill", "settle"});
    EXPECT_EQ(Coins(), coins + 10 + 200);
    EXPECT_FALSE(Seasons().ClaimReward(1, true));
    EXPECT_FALSE(Seasons().ClaimReward(2, false));
    EXPECT_TRUE(Seasons().ClaimReward(1, false));
    EXPECT_TRUE(Seasons().ClaimReward(2, true));
    // Stage 1 pays 10 + 100 and stage 2 pays 20 + 200, which makes 330 once each of the four
    // rewards has been claimed.
    EXPECT_EQ(Coins(), coins + 330);
    EXPECT_FALSE(Seasons().HaveAnyUncollectedReward());

    Away(16);
    EXPECT_EQ(Progress()["isPremium"], false) << "a pass is for one season";
}

TEST_F(SeasonsTest, APassThatIsPaidBetweenSeasonsGoesToTheNext) {
    LaunchAtHome(0);
    DoAll({"set store defer", "tap Seasons/View/Open", "settle", "tap Body/Buy", "wait 5"});
    // 15 March lies in the pause, so the payment that arrives next finds no season to go to.
    Away(14);
    DoAll({"set store ok", "wait 3", "restart", "settle"});
    EXPECT_EQ(Progress()["isPremium"], false);
    // 17 March is the start of season 2, which takes the waiting pass.
    Away(2);
    EXPECT_EQ(Seasons().SeasonNumber(), 2);
    EXPECT_EQ(Progress()["isPremium"], true);
}

TEST_F(SeasonsTest, APaidPassServesExactlyOneSeasonWhereverTheGameIsKilled) {
    Do("set store ok");
    LaunchAtHome(0);
    std::set<std::pair<bool, bool>> moments;  // whether the pass was taken, and whether it was unfinished
    // Each round lets a purchase run one frame longer before the kill. The loop ends once a round
    // sees the pass taken and the purchase finished, and the limit of 60 keeps it from running on
    // if that does not come.
    for (int frames = 0; !moments.contains({true, false}); ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 60);
        const unsigned before = Ledger().paymentCount;
        market->Buy("golden_pass", PurchasePlacement::Seasons);
        GetDriver().RunFrames(frames);
        moments.emplace(Seasons().ActiveSeason()->progress.isPremium, !Ledger().unfinished.empty());
        const bool isPaid = Ledger().paymentCount != before;

        DoAll({"kill", "settle"});
        // Whatever the moment of the kill, a payment must give a pass after the relaunch, and no
        // payment must give none.
        ASSERT_EQ(Progress()["isPremium"], isPaid);
        ASSERT_EQ(market->MarketStatistic().TotalPurchases(), Ledger().paymentCount);
        ASSERT_TRUE(Ledger().unfinished.empty());
        // A whole period of 16 days leads to the same day of the next season, so the next round
        // again starts in an active season without a pass.
        if (isPaid) Away(16);
        ASSERT_EQ(Progress()["isPremium"], false);
    }
    // Proves that kills did land in both critical windows: paid but not taken, and taken but not
    // finished.
    EXPECT_THAT(moments, testing::IsSupersetOf({std::pair(false, true), std::pair(true, true)}));
}

TEST_F(SeasonsTest, ASecondPassWaitsForTheNextSeasonAndAListenersErrorMakesNoThird) {
    LaunchAtHome(0);
    Do("set store defer");
    for (int i = 0; i < 2; ++i) {
        market->Buy("golden_pass", PurchasePlacement::Seasons);
        Do("wait 1");
    }
    // The listener throws while the pass is being handed over. The error must not make the
    // purchase count as untaken, or a later delivery would give a third premium season.
    Seasons().OnUpdateProgress.Add(this, [] { throw std::runtime_error("broken"); });
    DoAll({"set store ok", "wait 1"});
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("broken")));

    DoAll({"restart", "settle"});
    // Two payments cover seasons 1 and 2, and season 3 must be without a pass.
    for (const bool isPremium : {true, true, false}) {
        EXPECT_EQ(Progress()["isPremium"], isPremium) << "season " << Seasons().SeasonNumber();
        Away(16);
    }
}

TEST_F(SeasonsTest, StagesAreReachedAgainOnceTheDateIsBackInTheSeason) {
    LaunchAtHome(0);
    const Service<ITimeController> time;
    // The day jumps to before the season's start and back. Stage 1 must still be reached by points
    // that are earned afterwards.
    time->OnDayChanged.Invoke(DateTime(2024, 2, 28));
    time->OnDayChanged.Invoke(DateTime(2024, 3, 1));
    player->UpdateHappiness(100);
    DoAll({"tap Play", "solve"});
    EXPECT_TRUE(Seasons().HaveAnyUncollectedReward());
}

TEST_F(SeasonsTest, RemoteSettingsMayChangeTheStagesOrSpoilTheSeason) {
    Configure(1, 2);
    LaunchAtHome(5000);
    // 5000 points reach every stage on offer, so the stage count alone decides the outcome. Stage
    // 2 can be taken with 5 stages but not with 1, and with 0 there is nothing to collect.
    for (const int stageCount : {5, 1, 0}) {
        Configure(1, stageCount);
        Relaunch();
        DoAll({"settle", "tap Seasons/View/Open", "settle"});
        EXPECT_EQ(IsShown("Stage2/Free/Take"), stageCount == 5);
        EXPECT_EQ(Seasons().HaveAnyUncollectedReward(), stageCount > 0);
    }
    // A duration of 3 and a delay of -3 give a period of 0 days, from which no season can be
    // counted. The controller must then report no active season.
    Configure(1, 2, 3, -3);
    Relaunch(40 * kDay);
    Do("settle");
    EXPECT_EQ(Seasons().ActiveSeason(), nullptr);
}

TEST(SeasonStagesTest, TheBarRunsThroughTheRowsWithoutAGap) {
    struct Case {
        std::vector<int> goals;
        int points;
        std::vector<float> fills;  // two for each row
    };
    // A row's first half fills up to its own goal, and its second half runs on to the midpoint
    // before the next goal. With goals 100 and 200 the midpoint is 150: 120 points fill 20 of 50
    // in the first row's second half, 0.4, and 170 points fill 20 of 50 in the second row's first
    // half. The last row has no second half to fill, and equal goals must not divide by zero.
    const Case cases[] = {
        {{100, 200, 300}, -5, {0, 0, 0, 0, 0, 0}},
        {{100, 200, 300}, 60, {0.6f, 0, 0, 0, 0, 0}},
        {{100, 200, 300}, 100, {1, 0, 0, 0, 0, 0}},
        {{100, 200, 300}, 120, {1, 0.4f, 0, 0, 0, 0}},
        {{100, 200, 300}, 150, {1, 1, 0, 0, 0, 0}},
        {{100, 200, 300}, 170, {1, 1, 0.4f, 0, 0, 0}},
        {{100, 200, 300}, 999, {1, 1, 1, 1, 1, 0}},
        {{100, 100, 100}, 50, {0.5f, 0, 0, 0, 0, 0}},
        {{0, 0}, 0, {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SeasonProgress progress;
        ConcreteSeason season{{}, progress, {}};
        for (const int goal : c.goals) {
            season.season.stages.push_back({.pointsRequired = goal});
            progress.stageProgress.push_back({.isReached = c.points >= goal});
        }
        std::vector<float> fills;
        for (int i = 0; i < seasons::StageCount(season); ++i) {
            const auto [incoming, outgoing] = seasons::FillsOf(season, i, c.points);
            fills.insert(fills.end(), {incoming, outgoing});
        }
        EXPECT_THAT(fills, testing::Pointwise(testing::FloatEq(), c.fills)) << c.points;
    }
}

}  // namespace
}  // namespace qv::test
