/*
 * Plays whole levels to follow a butterfly from take-off to its paid gift, and checks the cases in
 * which it escapes, stays away or pays nothing. EnterWithButterfly starts a level under a fixed
 * setup and subscribes to the controller, whose events keep target on the cell the butterfly is
 * after. The helpers read target to draw the right word, so it must be called before them. After
 * that a test waits for view states, sends player commands and compares coins, reports and the
 * controller's status.
 */
#include "features/butterfly/butterfly_component.h"
#include "features/butterfly/butterfly_view_component.h"
#include "play/level_fixture.h"

namespace qv {
namespace {

using enum ButterflyViewState;
using testing::Contains;
using testing::ElementsAre;

class ButterflyTest : public test::LevelFixture {
protected:
    struct Setup {
        int rewardTimer = 300;
        int coins = 15;
        int id = 0;
        int levelsDelay = 0;
        int dayLimit = 9;
        bool hasRewardedWord = false;
    };

    // The butterfly sets out four seconds into the level.
    void EnterWithButterfly(Setup setup) {
        // Doubled braces are literal ones to fmt, and the single pairs are filled strictly in the
        // order of the arguments, with the coin word's flag first and the coins last. A
        // probability of 100 and equal bounds for the delay leave no chance in whether and when
        // the butterfly comes.
        EnterWith(fmt::format(
            R"("word_with_coins_setup": {{"isEnable": {}, "startLevel": 9, "chance": 100}},
               "butterfly_setup": {{"isEnable": true, "levelRequired": 18, "levelsDelay": {}, "butterflyDayLimit": {},
                 "butterflies": [{{"id": {}, "probability": 100, "showDelay": {{"_minimum": 4, "_maximum": 4}},
                                  "rewardTimer": {}, "coins": {}}}]}})",
            setup.hasRewardedWord, setup.levelsDelay, setup.dayLimit, setup.id, setup.rewardTimer,
            setup.coins));
        // Both events write the same field: activation gives the first cell, and an update
        // replaces it when the butterfly turns to another letter.
        Controller().OnButterflyActivated.Add(this, [this](int, Point cell) { target = cell; });
        Controller().OnButterflyTargetUpdated.Add(this, [this](Point cell) { target = cell; });
    }

    void WaitFor(ButterflyViewState state) {
        RunUntil([state] { return Is(state); });
    }

    void DrawTargetWord() {
        // A cell where two words cross belongs to both. The first match is drawn and the loop
        // left, so one word at most is drawn, and none if no word covers the target.
        for (const Word& word : Player().ChapterProgress()->taskProgress.wordsProgress) {
            if (std::ranges::count(word.map, target, &Letter::Point) > 0)
                return void(Do("draw " + word.word));
        }
    }

    // Works with any rewardTimer: a timer of 0 leads to the gift, a longer one to the countdown,
    // and either state ends the wait.
    void Catch() {
        WaitFor(IsSitting);
        DrawTargetWord();
        WaitFor(TimerState | GiftState);
        Do("wait 1");
    }

    static IButterflyController& Controller() { return *Features().ButterflyController(); }
    // True if the view is in at least one of the given states, which lets callers join several
    // with |.
    static bool Is(ButterflyViewState state) {
        return HasAny(Level().butterflyViewComponent->ViewState(), state);
    }

    Point target;
};

TEST_F(ButterflyTest, LandsIsCaughtCountsDownAcrossARestartAndPaysOnce) {
    EnterWithButterfly({});
    WaitFor(IsSitting);
    DoAll({"resize 540 1260", "wait 2.2"});
    // The window was resized while the butterfly sat, so it has to have followed its cell to the
    // new layout, to within one unit.
    EXPECT_LT(
        Distance(SceneRoot().Find("Butterfly0")->Position(), Level().gridComponent->GetCellPosition(target)),
        1);
    Catch();
    EXPECT_THAT(Reported({"butterfly"}), ElementsAre("butterfly_catched level=69 butterfly=1"));
    // Read after the catch, so that the sum below measures the gift and not anything the drawn
    // word may have brought.
    const int before = Coins();
    // The countdown starts from 300 seconds, and a few have passed by now, which leaves between
    // 4:50 and 4:59.
    EXPECT_THAT(TextOf("Wait/Tag/Time"), testing::StartsWith("04:5"));
    DoAll({"tap Countdown/Wait", "wait 0.5"});
    EXPECT_THAT(Reported({"butterfly"}),
                ElementsAre("butterfly_prize_tap level=69 butterfly=1 status=unavailable"));

    // 200 of the 300 seconds pass while the game is closed. Under 100 are left, hence a text that
    // starts with 01, and the 100 seconds away further down finish the countdown.
    Relaunch(200);
    Do("play 0");
    EXPECT_THAT(TextOf("Wait/Tag/Time"), testing::StartsWith("01:"));
    DoAll({"away 100", "wait 2", "tap Gift/Open"});
    // A second tap and a direct call follow the first tap. One dialog, one success report and 15
    // coins, not 30 or 45, show that a single collection counted.
    Try("tap Gift/Open");
    Do("wait 0.5");
    Controller().CollectGift();
    EXPECT_THAT(Do("state")["dialogs"], ElementsAre("IButterflyCollectGiftDialog"));
    EXPECT_THAT(Reported({"butterfly"}),
                ElementsAre("butterfly_prize_tap level=69 butterfly=1 status=success"));
    Do("settle");
    EXPECT_EQ(Coins(), before + 15);
    EXPECT_TRUE(Do("state")["dialogs"].empty());
    EXPECT_FALSE(IsShown("Gift/Open"));
    EXPECT_TRUE(IsShown("Level/View/Safe/Title/Text"));
}

TEST_F(ButterflyTest, InFlightItMakesForAnotherLetterAndPaysNothing) {
    EnterWithButterfly({});
    WaitFor(IsFlying);
    const Point first = target;
    const int before = Coins();
    // The word is drawn before the butterfly has landed on it, which is no catch: it must pick
    // another letter and stay Scheduled, and CollectGift must leave the coins alone.
    DrawTargetWord();
    Controller().CollectGift();
    WaitFor(IsSitting);
    EXPECT_NE(target, first);
    EXPECT_EQ(Controller().Status(), ButterflyStatus::Scheduled);
    EXPECT_EQ(Coins(), before);
}

TEST_F(ButterflyTest, AHintCatchesItAndLeavingWaitsUntilItIsInTheBox) {
    EnterWithButterfly({});
    WaitFor(IsSitting);
    DoAll({"tap Magnifier/View/Use", "settle"});
    TapCell(target);
    // Back has to be tapped while the catch is still running, yet with input enabled, or the test
    // would not show that leaving is put off.
    RunUntil([] { return Is(IsCatching) && Level().IsInputEnable(); });
    Do("tap Back");
    RunUntil([] { return !Is(IsCatching); });
    // The catch has just ended and the level is still on screen; home follows within the next
    // second.
    EXPECT_EQ(Do("state")["screen"], "level");
    Do("wait 1");
    EXPECT_EQ(Do("state")["screen"], "home");
    Do("play 0");
    EXPECT_TRUE(Is(TimerState));
}

// With a timer of 0 the gift is ready as soon as the catch is over, and the unusual id of 7 must
// not keep the 15 coins back.
TEST_F(ButterflyTest, ACountdownThatEndsInFlightShowsTheGiftAndAWrongIdStillPays) {
    EnterWithButterfly({.rewardTimer = 0, .id = 7});
    Catch();
    const int before = Coins();
    DoAll({"tap Gift/Open", "wait 0.5"});
    EXPECT_EQ(Coins(), before + 15);
}

TEST_F(ButterflyTest, AWaitPastMidnightIsWaivedAndAnEmptyGiftStillGoes) {
    // Five minutes from 23:56 would end at 00:01 on the next day. The gift can be opened straight
    // after the catch instead.
    now = "2026-12-17T23:56:00";
    EnterWithButterfly({.coins = 0});
    Catch();
    DoAll({"tap Gift/Open", "wait 1"});
    EXPECT_FALSE(IsShown("Gift/Open"));
}

TEST_F(ButterflyTest, AnUncollectedGiftIsDroppedTheNextDay) {
    EnterWithButterfly({});
    Catch();
    Relaunch(24 * 3600);
    Do("play 0");
    EXPECT_FALSE(Is(TimerState | GiftState));
}

TEST_F(ButterflyTest, ThePauseFollowsAGift) {
    EnterWithButterfly({.rewardTimer = 0, .levelsDelay = 1});
    Catch();
    DoAll({"tap Gift/Open", "settle", "play 1"});
    // The first play 1 leads into the level that levelsDelay skips, the second into one where a
    // butterfly may come again.
    EXPECT_EQ(Controller().Status(), ButterflyStatus::Unavailable);
    Do("play 1");
    EXPECT_EQ(Controller().Status(), ButterflyStatus::Scheduled);
}

TEST_F(ButterflyTest, NoneComesPastTheDaysLimit) {
    // levelsDelay stays 0 here, so the limit of one a day is what keeps the next level empty.
    EnterWithButterfly({.rewardTimer = 0, .dayLimit = 1});
    Catch();
    DoAll({"tap Gift/Open", "settle", "play 1"});
    EXPECT_EQ(Controller().Status(), ButterflyStatus::Unavailable);
}

TEST_F(ButterflyTest, NoneSharesALevelWithAWordWithCoins) {
    // Both features have a chance of 100 on this level, so the word with coins must win each time.
    EnterWithButterfly({.hasRewardedWord = true});
    EXPECT_EQ(Controller().Status(), ButterflyStatus::Unavailable);
}

TEST_F(ButterflyTest, GoingHomeSendsItAwayForThatLevel) {
    EnterWithButterfly({});
    WaitFor(IsSitting);
    Reenter();
    EXPECT_THAT(LogNames("sounds"), Contains("butterfly_fly_away"));
    EXPECT_EQ(Controller().Status(), ButterflyStatus::Unavailable);
}

TEST_F(ButterflyTest, SomeStaySomeLeaveAfterAMinuteAndSomeAtAWordThatMisses) {
    EnterWithButterfly({});
    DoAll({"tap Back", "settle"});
    IEventDispatcher& bus = *Services::Get<IEventDispatcher>();
    std::set<std::string> fates;
    // Goes through levels until all three fates have been seen, at the latest after level 12.
    for (int level = 2; level <= 12 && fates.size() < 3; ++level) {
        ASSERT_TRUE(Player().TrySetTask(9, level));
        bus.TriggerEvent(events::kGameShowLevelRequest, {this});
        Do("play 0");
        WaitFor(IsSitting);
        // The completed word has no letters on the board, so it cannot cover the butterfly's cell
        // and counts as a miss.
        bus.TriggerEvent(events::kGameWordComplete, {{this}, Word{.word = "elsewhere"}});
        const bool leftAtWord = Is(ButterflyCanceled);
        if (!leftAtWord) Do("wait 59");
        const std::string fate = leftAtWord ? "word" : Is(ButterflyCanceled) ? "timer" : "stays";
        if (level == 2) EXPECT_EQ(fate, "stays");
        fates.insert(fate);
        DoAll({"tap Back", "settle"});
    }
    // The set keeps its strings sorted, so the order here is alphabetical and not that of the
    // levels.
    EXPECT_THAT(fates, ElementsAre("stays", "timer", "word"));
}

}  // namespace
}  // namespace qv
