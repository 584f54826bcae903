/*
 * Plays the quests feature in the running game: text commands tap, wait, restart and move the
 * clock, and the checks read labels, open dialogs, coins, analytics and the saved record. A test
 * that needs another date, language or setup sets it before the game is opened, while content can
 * also be swapped during play. Most tests then complete quests by number, cross midnight or
 * restart, and look at what was paid, kept or opened by itself.
 */
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "features/quests/rules/quests_config.h"
#include "play/quests_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QuestsTest : public test::QuestsFixture {
protected:
    // The 17th and the 18th in full: the first pack's price.
    void EarnSixStars() {
        Complete({1, 4, 22});
        // The second three quests belong to the 18th, so the day has to change between the two
        // groups. Three stars a day make the six.
        NextDay();
        Complete({2, 21, 10});
    }

    // Returns a copy, which a test can alter and hand to UseContent without touching the
    // configuration.
    static MonthlyQuests Shipped() { return Config<quests::QuestsConfig>().Settings(); }
};

TEST_F(QuestsTest, AQuestPaysItsOwnDaysCoinsOnceAlsoAcrossARestart) {
    OpenFirstTime();
    EXPECT_EQ(TextOf("Daily/Heading/Date"), "Thursday, 17 December");
    Complete({22});
    EXPECT_EQ(TextOf("Row3/Bar/Progress"), "4/4");
    EXPECT_EQ(TextOf("Daily/Heading/Stars/Count"), "2/3") << "clean wins are finished levels too";

    const int coins = Coins();
    // Reading a log also empties it, so the check after the press sees only what the press caused.
    Log("analytics");
    Press("Row3/Action");
    EXPECT_THAT(LogNames("analytics"), testing::Contains("quests_reward_collected"));
    EXPECT_EQ(Coins(), coins + 30) << "the 2nd has the same quest for 25";
    EXPECT_FALSE(IsTappable("Row3/Action"));

    DoAll({"tap Close", "settle", "kill", "settle"});
    EXPECT_TRUE(IsShown("Quests/Disc/Badge/Value")) << "the first row still waits";
    Press("Quests");
    EXPECT_FALSE(IsTappable("Row3/Action"));
    Press("Row1/Action");
    Press("Close");
    // The third row paid 30 and the first pays 15, which makes 45; had the restart forgotten the
    // first claim, the sum would be higher or the button live again.
    EXPECT_EQ(Coins(), coins + 45);
    EXPECT_FALSE(IsShown("Quests/Disc/Badge/Value"));
}

TEST_F(QuestsTest, AReadyPackOpensTheCalendarByItselfAndPaysOnce) {
    OpenFirstTime();
    EarnSixStars();
    Log("analytics");
    // The six stars are enough for the first pack, and it is the launch that brings up the
    // calendar, on the monthly panel.
    DoAll({"restart", "settle"});
    ASSERT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
    // The second number is the next threshold: it reads 0/6 in a month without stars, and moves on
    // to 18 once six are reached.
    EXPECT_EQ(TextOf("Monthly/Heading/Stars/Count"), "6/18");
    EXPECT_THAT(Reported({"quests"}), ElementsAre("quests_view level=12 status=monthly"));

    const int coins = Coins();
    Press("Gift2/Box");
    EXPECT_EQ(Coins(), coins) << "a locked gift only tells what it holds";
    DoAll({"wait 1", "tap Gift1/Box", "wait 2"});
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog", "IQuestsCollectRewardDialog"));
    // The reveal closes without a tap and leaves the calendar under it open.
    Do("wait 4");
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
    EXPECT_FALSE(IsShown("Gift1/Box"));
    EXPECT_THAT(Reported({"quests"}), ElementsAre("quests_reward_collected level=12 type=monthly reward=1"));

    Press("Close");
    Press("Quests");
    EXPECT_TRUE(IsShown("Row1/Action")) << "the next opening is on the daily panel again";
    // With the pack claimed nothing is left to open the calendar at launch, and the coins stay at
    // a single payment of 75.
    DoAll({"restart", "settle"});
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(Coins(), coins + 75);
}

// The calendar that opens by itself ends each screen's pop-ups; a go in it still starts the level.
TEST_F(QuestsTest, AGoInTheCalendarThatOpenedByItselfStartsTheLevelFromEitherScreen) {
    OpenFirstTime();
    EarnSixStars();
    // On the 18th the three quests are already done, so only the 19th has a row that still offers
    // a go. The pack stays unclaimed throughout, which is why the calendar comes up again after
    // the level.
    NextDay();
    DoAll({"restart", "settle"});
    // The first pass starts from home, and solving its level leads to the result screen, where the
    // second pass begins one level higher.
    for (const int level : {12, 13}) {
        ASSERT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
        Press("ToDaily");
        Press("Row1/Action");
        EXPECT_EQ(Do("state")["screen"], "level");
        EXPECT_EQ(Do("state")["level"], level);
        DoAll({"solve", "settle"});
    }
}

TEST_F(QuestsTest, APackWithoutABoxStillPaysAndReachesTheCounter) {
    OpenFirstTime();
    Press("Close");
    MonthlyQuests content = Shipped();
    // One pack numbered 99 that costs 0 stars, so it is ready without a single quest done.
    content.monthlyRewards = {{{99, {{RewardType::Coins, 75}}}, 0}};
    UseContent(content);
    // 31 days of 86400 seconds lead from 17 December to 17 January, so the month's record starts
    // afresh with the new content.
    DoAll({"away 2678400", "settle"});

    const int coins = Coins();
    // Neither callback is needed here, and the call has to manage without them.
    Quests().TryAutoShowQuestsDialog(nullptr, nullptr);
    DoAll({"settle", "tap Gift1/Box", "wait 2"});
    // At this moment an ordinary pack would have the collect dialog on top, as in the test of the
    // first gift; here the coins come without it.
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
    EXPECT_FALSE(IsShown("Gift2/Box"));
    EXPECT_EQ(TextOf("Store/Amount"), std::to_string(coins + 75));
}

TEST_F(QuestsTest, APackIsReportedOnceAndOnlyByEarlierDaysStars) {
    // Each call empties the log, so it returns only the packs reported since the call before.
    const auto reportedPacks = [this] {
        std::vector<std::string> packs;
        for (const Json& entry : Log("analytics")) {
            if (entry["name"] == "quests_reward_available" && entry["params"]["type"] == "monthly")
                packs.push_back(entry["params"]["reward"]);
        }
        return packs;
    };
    OpenFirstTime();
    EarnSixStars();
    // Three of the six stars are still today's, so the pack is not reported until the day has
    // changed.
    EXPECT_THAT(reportedPacks(), IsEmpty());
    NextDay();
    Complete({5});
    // Each also holds for an empty list; the other matcher proves that a report came at all.
    EXPECT_THAT(reportedPacks(), testing::AllOf(testing::Not(IsEmpty()), testing::Each("1")));
    Complete({19});
    EXPECT_THAT(reportedPacks(), IsEmpty());
}

TEST_F(QuestsTest, ClosingTheRevealEarlyStopsIt) {
    OpenFirstTime();
    EarnSixStars();
    // The tap at a bare point comes 0.9 seconds after the gift, while the reveal is still running.
    DoAll({"restart", "settle", "tap Gift1/Box", "wait 0.9", "tap 20 300"});
    // Drops the sounds made so far. Of those that follow, the coins must be heard, as the reward
    // is paid all the same, but not the claim sound of the part that was cut off.
    Log("sounds");
    Do("wait 4");
    EXPECT_THAT(LogNames("sounds"),
                testing::AllOf(testing::Contains("coins"), testing::Not(testing::Contains("reward_claim"))));
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
}

TEST_F(QuestsTest, BelowTheirLevelQuestsCountUnseenAndHoldNobodyUp) {
    // This is level 11, one below the level the quests require, so progress is counted but not
    // shown.
    DoAll({"settle", "goto 2 6", "wait 1"});
    EarnSixStars();
    EXPECT_EQ(Record()["questsProgress"].size(), 0u) << "a day before the unlock is not kept";
    MonthlyQuests content = Shipped();
    // With the price down to one star, today's three are enough for a pack as soon as the quests
    // unlock.
    content.monthlyRewards[0].starsToUnlock = 1;
    UseContent(content);

    std::vector<std::string> calls;
    // Both requests must answer through a callback even though nothing opens; a caller waiting for
    // one would otherwise be stuck.
    Quests().TryAutoShowQuestsDialog([&] { calls.emplace_back("fail"); },
                                     [&] { calls.emplace_back("auto"); });
    Quests().ShowQuestsDialog([&] { calls.emplace_back("hidden"); });
    Do("wait 1");
    EXPECT_THAT(calls, ElementsAre("fail", "hidden"));

    // Level 11's result screen counts as level 12: the tooltip, the dialog, and then the waiting pack.
    DoAll({"solve", "settle"});
    Press("Ok");
    EXPECT_EQ(TextOf("Daily/Heading/Stars/Count"), "3/3");
    Press("Close");
    EXPECT_TRUE(IsTappable("Gift1/Box"));
    // The dialogs that open later belong to other requests, so the callbacks given earlier are not
    // run again.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(QuestsTest, GoStartsALevelFromHomeAndFromTheResultScreen) {
    OpenFirstTime();
    Press("Row1/Action");
    EXPECT_EQ(Do("state")["screen"], "level");
    DoAll({"solve", "settle"});
    Press("Quests");
    EXPECT_EQ(TextOf("Row1/Bar/Progress"), "1/3");
    Press("Row1/Action");
    EXPECT_EQ(Do("state")["screen"], "level");
    EXPECT_EQ(Do("state")["level"], 13);
}

// On the 13th the third row asks for a flower, which comes at level 11.
TEST_F(QuestsTest, TheFlowerQuestsGoWaitsForTheFlower) {
    now = "2026-12-13T10:00:00";
    // Opens the quests from level 6, so that they can be used while the flower is still ahead at
    // level 11.
    SetQuestsSetup(R"({"isEnable": true, "levelRequired": 6})");
    DoAll({"settle", "goto 2 1", "restart", "reach home"});
    Press("Quests");
    Press("Row3/Action");
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog", "IFlowerUnavailableDialog"));
    EXPECT_THAT(TextOf("FlowerUnavailableDialog/View/Group/Safe/Window/Body/Message"),
                testing::HasSubstr("11"));
    Press("Ok");
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
    EXPECT_EQ(Do("state")["screen"], "home");

    // Now the player stands at level 11 itself, and the same button starts the level instead of
    // refusing.
    DoAll({"tap Close", "settle", "goto 2 6", "reach home"});
    Press("Quests");
    Press("Row3/Action");
    EXPECT_THAT(Dialogs(), ElementsAre("IGameFlowerTooltipDialog")) << "the level, which brings the flower";
    EXPECT_EQ(Do("state")["screen"], "level");
    EXPECT_EQ(Do("state")["level"], 11);
}

TEST_F(QuestsTest, TheVideoQuestIsDoneWithoutLeavingTheDialog) {
    now = "2026-12-05T10:00:00";
    OpenFirstTime();
    Do("set ads ok");
    Log("analytics");
    Press("Row2/Action");
    Do("tap Watch");
    // Polls until the reward can be collected, as the time the video takes is not fixed here.
    RunUntil([&] { return IsTappable("Collect"); }, 60);
    Press("Collect");
    const std::string video = "trigger_screen=home level=12 item=quests_popup";
    EXPECT_THAT(Reported({"rewarded", "quests"}),
                ElementsAre("rewarded_tap " + video, "rewarded_ad_success " + video,
                            "quests_reward_available level=12 type=daily reward=2"));
    // The progress has to arrive in the dialog that was open all along, not after a fresh opening.
    EXPECT_THAT(Dialogs(), ElementsAre("IQuestsDialog"));
    EXPECT_EQ(TextOf("Row2/Bar/Progress"), "1/1");
}

TEST_F(QuestsTest, TheWheelQuestOpensTheWheelBeforeTheDaysWins) {
    now = "2026-12-02T10:00:00";
    SetRemoteConfig("{}");
    DoAll({"settle", "goto 3 1", "restart", "reach home"});
    // Makes sure the wins are still lacking; otherwise the wheel would be open anyway and the test
    // would prove nothing.
    ASSERT_FALSE(Features().WonderWheelController()->IsWinCondition());
    Press("Quests");
    Press("Row2/Action");
    Do("reach IWonderWheelDialog");
    Press("FreeSpin");
    Do("reach IQuestsDialog");
    EXPECT_EQ(TextOf("Row2/Bar/Progress"), "1/2");
}

TEST_F(QuestsTest, MidnightAndANewMonthRollOverWithTheDialogOpen) {
    now = "2026-12-30T23:59:00";
    OpenFirstTime();
    Complete({8});
    // The 60 seconds end exactly at midnight, and the dialog left open for the 30th closes by
    // itself.
    Do("wait 60");
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_EQ(TextOf("Quests/Disc/Day"), "31");
    EXPECT_FALSE(IsShown("Quests/Disc/Badge/Value")) << "unclaimed coins lapse";
    // The star of the 30th stays in the month although its coins are gone.
    EXPECT_EQ(Quests().ActiveProgress()->GetStartsCount(), 1);

    // This time it is still opening.
    Do("tap Quests");
    RunUntil([&] { return !Dialogs().empty(); });
    DoAll({"away 86400", "wait 2"});
    EXPECT_THAT(Dialogs(), IsEmpty());
    Press("Quests");
    Press("Daily/Tabs/ToMonthly");
    EXPECT_EQ(TextOf("Monthly/Heading/Date"), "January, 2027");
    EXPECT_EQ(TextOf("Monthly/Heading/Stars/Count"), "0/6");
    // Cells count from 0 for Sunday, which puts Friday 1 January in cell 5.
    EXPECT_EQ(TextOf("Cell5/View/Tile/Number"), "1") << "a Friday, in a week that starts on Sunday";
}

TEST_F(QuestsTest, ADayThatTheContentLacksKeepsTheMonth) {
    OpenFirstTime();
    Complete({4});
    MonthlyQuests content = Shipped();
    std::erase_if(content.dailyQuests, [](const DailyQuests& day) { return day.day == 18; });
    UseContent(content);
    Log("analytics");
    NextDay();
    EXPECT_THAT(Reported({"debug"}),
                ElementsAre("debug sender=QuestsComponent message=No quests for day 18"));
    EXPECT_EQ(Quests().ActiveProgress(), nullptr);
    // The 19th is listed again, and the star earned on the 17th is still there after the gap.
    NextDay();
    EXPECT_EQ(Quests().ActiveProgress()->GetStartsCount(), 1);
}

TEST_F(QuestsTest, SwitchedOffTheyLastUntilAStartInAnotherMonth) {
    OpenFirstTime();
    SetQuestsSetup(R"({"isEnable": false, "levelRequired": 12})");
    Relaunch();
    Do("settle");
    EXPECT_NE(Quests().ActiveProgress(), nullptr);
    // 20 days after the 17th is 6 January, so the month that was still running when the quests
    // were switched off is over.
    Relaunch(20 * 86400);
    Do("settle");
    EXPECT_EQ(Quests().ActiveProgress(), nullptr);
}

TEST_F(QuestsTest, TheFirstStarPointsToTheCalendarOnce) {
    options.language = "ru";
    OpenFirstTime();
    EXPECT_EQ(TextOf("Daily/Heading/Date"), "Четверг, 17 декабря");
    Complete({4});
    EXPECT_TRUE(IsShown("ToMonthly/Badge/Value"));
    Press("Daily/Tabs/ToMonthly");
    // Cells count from 0 for Monday here, so Tuesday 1 December is in cell 1.
    EXPECT_EQ(TextOf("Cell1/View/Tile/Number"), "1") << "a Tuesday, in a week that starts on Monday";
    // The visit to the calendar has to be saved, or the pointer would return after the restart.
    DoAll({"tap Close", "settle", "restart", "settle"});
    Press("Quests");
    EXPECT_FALSE(IsShown("ToMonthly/Badge/Value"));
}

TEST_F(QuestsTest, EveryKindsDescriptionFitsInRussian) {
    options.language = "ru";
    now = "2026-12-01T10:00:00";
    OpenFirstTime();
    // The first fortnight has all the kinds.
    for (int day = 1; day <= 14; ++day) {
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << "day " << day;
        // The change of day closes the dialog, so it is opened again for the next check. The first
        // check uses the opening from the start of the test.
        DoAll({"away 86400", "wait 1", "tap Quests", "wait 1"});
    }
}

}  // namespace
}  // namespace qv
