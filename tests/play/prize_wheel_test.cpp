/*
 * Plays the daily prize wheel in the running game: text commands tap, wait and change settings,
 * and the results are read from the dialog on screen, the controller's counters, the wallet and
 * the logs. Tests that need the dialog start in OpenWheel, which goes home, raises three level
 * wins and taps the wheel's button. Others call the controller's OnSpin directly to use up spins
 * without the disc, and one tests the draw by itself. Dialog() looks the dialog up on each call
 * and dereferences it, so it may be used only while the wheel is open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/level_events.h"
#include "core/player/i_player_data_controller.h"
#include "drive/game_view.h"
#include "engine/scene/scene_tree.h"
#include "features/prize_wheel/wonder_wheel_controller.h"
#include "features/prize_wheel/wonder_wheel_dialog.h"
#include "support/game_test.h"
#include "support/replaced_service.h"

namespace qv::test {
namespace {

using namespace prize_wheel;
using testing::ElementsAre;
using testing::IsEmpty;

// By the shipped settings a day has two free spins and two for a video, after three levels; on the first
// day they land on 25 coins twice, a letter and 50 coins.
class PrizeWheelTest : public GameTest {
protected:
    // Past the level that introduces the wheel with tooltips.
    void GoHome() { DoAll({"settle", "goto 2 5", "restart", "reach home"}); }

    // Raises the event directly with an empty payload, so the wheel counts levels that are not
    // played.
    void Win(int levels) {
        for (int i = 0; i < levels; ++i)
            Service<IEventDispatcher>()->TriggerEvent(events::kGameLevelFinishBegin, {});
    }

    // Three wins meet the day's requirement, so this ends with the dialog open and four spins
    // left.
    void OpenWheel() {
        GoHome();
        Win(3);
        DoAll({"tap WonderWheel", "settle"});
    }

    // With 5000 seconds left and 2 asked for, the game is sent away for 4998.
    void AwayUntilSecondsToMidnight(int seconds) {
        Do(fmt::format("away {}", Wheel().TimeLeft().WholeSeconds() - seconds));
    }

    // Finds the sector by geometry, independent of the result the controller chose. The item must
    // line up with the pointer within 1 unit in x, and the y range tells it from a sector across
    // the disc that can share that x. A disc that stops between sectors gives 0.
    static int SectorUnderPointer() {
        const WonderWheelComponent& disc = *Dialog().wheelComponent;
        const Vec2 pointer = disc.pointerTr->Position();
        for (const WonderWheelItemComponent* item : disc.items) {
            const Vec2 gap = pointer - item->PositionOnCanvas();
            if (std::abs(gap.x) < 1 && gap.y > 0 && gap.y < 200) return item->Id();
        }
        return 0;
    }

    // A digit for each dot that is shown: 1 when it is lit.
    static std::string Dots() {
        // Hidden dots and children without a dot view are passed over, so the length is the day's
        // count and the ones are the spins left: "100" is one of three.
        std::string dots;
        for (const Node* node : Dialog().spinCountComponent->GetNode().Children()) {
            const auto* dot = node->Get<DotViewComponent>();
            if (dot && node->IsActive()) dots += dot->IsHighlighted() ? '1' : '0';
        }
        return dots;
    }

    static const PlayerData& Wallet() { return Service<IPlayerDataController>()->PlayerData(); }
    static WonderWheelController& Wheel() { return *WonderWheelController::Instance(); }
    static WonderWheelDialog& Dialog() { return *SceneRoot().GetInChildren<WonderWheelDialog>(); }
};

// The coins go up by 25, then by 25 doubled to 50, which makes 75; the third spin gives a letter
// and the fourth 50 more, which makes 125. After the second win the sector's label reads 75, three
// times its first prize.
TEST_F(PrizeWheelTest, ADayOfFreeAndVideoSpinsPaysWhatThePointerShowsAndDoublesARepeat) {
    OpenWheel();
    const int coins = Wallet().coins;
    const int letters = Wallet().HintAmount(HintType::RandomLetter);

    DoAll({"tap FreeSpin", "settle"});
    EXPECT_EQ(SectorUnderPointer(), 3);
    EXPECT_EQ(Wallet().coins, coins + 25);
    DoAll({"tap FreeSpin", "settle"});
    EXPECT_EQ(Wallet().coins, coins + 75);
    EXPECT_EQ(TextOf("Sector3/Prize/Amount"), "75");

    // A skipped video must cost nothing: two of the four spins are still left, and the same button
    // then works once ads do.
    DoAll({"set ads skip", "tap VideoSpin", "wait 1", "settle"});
    EXPECT_EQ(Wheel().SpinsLeft(), 2);
    DoAll({"set ads ok", "tap VideoSpin", "wait 1", "settle"});
    EXPECT_EQ(SectorUnderPointer(), 2);
    EXPECT_EQ(Wallet().HintAmount(HintType::RandomLetter), letters + 1);

    // This is the day's last spin, so the dialog closes without a tap and the button leaves the
    // home screen.
    DoAll({"tap VideoSpin", "wait 1", "settle"});
    EXPECT_EQ(Wallet().coins, coins + 125);
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
    EXPECT_FALSE(IsShown("WonderWheel"));

    // Keyed by spin number, so a size of 4 means four differently numbered spins were logged. The
    // second must carry the doubled 50, not the sector's plain 25.
    std::map<std::string, std::string> prizes;
    for (const Json& entry : Log("analytics")) {
        if (entry["name"] == "ww_prize_collected") prizes[entry["params"]["spin"]] = entry["params"]["prize"];
    }
    EXPECT_EQ(prizes.size(), 4u);
    EXPECT_THAT(prizes["2"], testing::StartsWith("50_"));
}

// Turns the disc directly instead of waiting for the draw to pick each sector. The spins follow
// one another in one dialog, so each sector must be reached from wherever the last spin left the
// disc.
TEST_F(PrizeWheelTest, ItStopsWithEachSectorUnderThePointer) {
    OpenWheel();
    ASSERT_EQ(Wheel().Rewards().size(), 12u);
    for (const WonderWheelReward& sector : Wheel().Rewards()) {
        bool hasStopped = false;
        Dialog().wheelComponent->Spin(sector.id, [&hasStopped] { hasStopped = true; });
        RunUntil([&hasStopped] { return hasStopped; });
        EXPECT_EQ(SectorUnderPointer(), sector.id);
    }
}

TEST_F(PrizeWheelTest, TheDotsShowTheSpinsLeftOfTheDay) {
    OpenWheel();
    EXPECT_EQ(Dots(), "1111");
    SpinCountComponent& dots = *Dialog().spinCountComponent;
    // Columns are spins left, daily spins, dots at opening, dots after one spin. In the last row 5
    // is capped to 3 before the spin is taken off, which leaves 2 lit; taking it from 5 would
    // leave 4 and still light all three. With none left, a further spin changes nothing.
    const std::vector<std::tuple<int, int, std::string, std::string>> cases = {
        {1, 3, "100", "000"},
        {0, 2, "00", "00"},
        {5, 3, "111", "110"},  // the day's count was lowered after the refill
    };
    for (const auto& [spinsLeft, dailySpins, opened, afterSpin] : cases) {
        dots.Init(spinsLeft, dailySpins);
        EXPECT_EQ(Dots(), opened) << spinsLeft << " of " << dailySpins;
        dots.ReduceSpinCount();
        EXPECT_EQ(Dots(), afterSpin) << spinsLeft << " of " << dailySpins;
    }
}

// The kill comes one second into the turn. Afterwards exactly one prize of 25 is in the wallet and
// one spin is gone, so the prize is neither lost with the animation nor paid again on the next
// launch.
TEST_F(PrizeWheelTest, ASpinThatIsKilledInMidTurnIsPaidOnce) {
    OpenWheel();
    const int coins = Wallet().coins;
    DoAll({"tap FreeSpin", "wait 1", "kill", "settle"});
    EXPECT_EQ(Wallet().coins, coins + 25);
    EXPECT_EQ(Wheel().SpinsLeft(), 3);
}

// The day ends two seconds into the spin, and at 3.6 seconds the dialog must still be open. The
// spin belongs to the day it began in: its 25 coins are paid, yet the new day starts with all 4
// spins, no wins and multipliers back at 1.
TEST_F(PrizeWheelTest, MidnightWaitsForTheSpinThenClosesAndRefills) {
    OpenWheel();
    const int coins = Wallet().coins;
    AwayUntilSecondsToMidnight(2);
    DoAll({"tap FreeSpin", "wait 3.6"});
    EXPECT_THAT(drive::OpenDialogs(), ElementsAre("IWonderWheelDialog"));
    Do("settle");
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
    EXPECT_EQ(Wallet().coins, coins + 25);
    EXPECT_EQ(Wheel().SpinsLeft(), 4);
    EXPECT_EQ(Wheel().TodayWinCount(), 0);
    EXPECT_THAT(Wheel().RewardMultipliers(), testing::Each(testing::Field(&KeyValueCounter::value, 1)));
}

TEST_F(PrizeWheelTest, MidnightWaitsForAVideoAndItsPrizeButClosesAnIdleWheelAtOnce) {
    OpenWheel();
    // Uses up both free spins without the disc; the dialog is then closed and reopened so that it
    // offers the video spin.
    for (int i = 0; i < 2; ++i) Wheel().OnSpin(1);
    DoAll({"tap Close", "settle", "tap WonderWheel", "settle"});
    AwayUntilSecondsToMidnight(2);
    // Reading the log empties it, so the single wheel_win expected below can come only from the
    // video's spin.
    Log("sounds");
    DoAll({"tap VideoSpin", "wait 1", "settle"});
    EXPECT_THAT(LogNames("sounds"), testing::Contains("wheel_win").Times(1));
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());

    // The new day asks for its three wins again. This time nothing is turning when midnight
    // passes, so one second is enough for the dialog to close.
    Win(3);
    DoAll({"tap WonderWheel", "settle", "away 86400", "wait 1"});
    EXPECT_THAT(drive::OpenDialogs(), IsEmpty());
}

TEST_F(PrizeWheelTest, AfterTheScriptedDayTheFirstSpinEverIsTenAndOnlyTheFirstTwoAreFree) {
    GoHome();
    DoAll({"away 86400", "wait 1"});
    EXPECT_EQ(Wheel().GetSpinResultId(), 10);
    std::vector<bool> areFree;
    // Five rounds against four daily spins: the last shows that one more OnSpin leaves the count
    // at 0 and not at -1.
    for (int i = 0; i < 5; ++i) {
        areFree.push_back(Wheel().IsCurrentSpinFree());
        // A result is held until OnSpin uses it. If each call drew anew, the disc could stop on
        // one sector while another was paid.
        const int settled = Wheel().GetSpinResultId();
        EXPECT_EQ(Wheel().GetSpinResultId(), settled);
        Wheel().OnSpin(settled);
    }
    EXPECT_THAT(areFree, ElementsAre(true, true, false, false, false));
    EXPECT_EQ(Wheel().SpinsLeft(), 0);
}

// One spin leaves 3. An hour back is still the same date and keeps them, while a day back is
// another date and refills to 4, so the dates are compared for being different, not for being
// later.
TEST_F(PrizeWheelTest, OnlyAnotherDateRefillsItEvenAnEarlierOne) {
    GoHome();
    Wheel().OnSpin(1);
    for (const auto& [seconds, spins] : {std::pair{-3600, 3}, std::pair{-86400, 4}}) {
        Relaunch(seconds);
        Do("settle");
        EXPECT_EQ(Wheel().SpinsLeft(), spins) << seconds;
    }
}

// With no dialog to close, the callback is the caller's only signal to go on. Both are counted
// with no wait in between, so they must run before the methods return.
TEST_F(PrizeWheelTest, WithoutItsDialogsItCallsStraightBack) {
    GoHome();
    EmptyDialogFactory none;
    const ReplacedService<IDialogFactory> factory(none);
    int calls = 0;
    Wheel().ShowWonderWheelDialog([&calls] { ++calls; });
    Win(3);
    Wheel().TryAutoShowWonderWheelDialog(nullptr, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(PrizeWheelTest, TheDrawFollowsTheChances) {
    Do("settle");
    std::map<int, int> wins;
    for (int i = 0; i < 2000; ++i)
        ++wins[DrawSector(
            {{.id = 1, .dropChance = 1}, {.id = 2, .dropChance = 0}, {.id = 3, .dropChance = 3}})];
    // Chances of 1, 0 and 3 add up to 4, so sector 1 expects 2000 / 4 = 500 wins. The margin of
    // 100 is about five standard deviations, which makes a chance failure very rare.
    EXPECT_NEAR(wins[1], 500, 100);
    EXPECT_EQ(wins[1] + wins[3], 2000);
    // When no chance is above zero the draw gives 0, which stands for no sector. Below, an empty
    // script gives no result, while a third spin still gets one from a script of two entries.
    EXPECT_EQ(DrawSector({{.id = 1, .dropChance = 0}}), 0);
    EXPECT_FALSE(PredefinedSpin({}, 1));
    EXPECT_EQ(PredefinedSpin({{true, 7}, {false, 8}}, 3)->rewardId, 7);
}

TEST_F(PrizeWheelTest, AResultWithoutASectorGivesTheButtonBack) {
    OpenWheel();
    // Removes the coming result from the controller's own list. The result is already settled, so
    // the tap asks for that very sector and finds none; the spin must then stay unspent.
    auto& sectors = const_cast<std::vector<WonderWheelReward>&>(Wheel().Rewards());
    std::erase_if(sectors, [](const auto& sector) { return sector.id == Wheel().GetSpinResultId(); });
    DoAll({"tap FreeSpin", "wait 1"});
    EXPECT_TRUE(IsTappable("FreeSpin"));
    EXPECT_EQ(Wheel().SpinsLeft(), 4);
}

TEST_F(PrizeWheelTest, UntilTheLevelsAreWonTheStatusLeadsToTheNextOneAndThenTheWheelOpensItselfOnce) {
    GoHome();
    Win(2);
    DoAll({"tap WonderWheel", "settle"});
    EXPECT_EQ(TextOf("Progress/Count"), "2/3");
    EXPECT_EQ(TextOf("Body/Message"), "Finish 1 more level today to spin the wheel.");
    DoAll({"tap Body/Level", "wait 2"});
    EXPECT_EQ(drive::CurrentScreen(), "level");

    DoAll({"solve", "settle"});
    EXPECT_THAT(drive::OpenDialogs(), ElementsAre("IWonderWheelDialog"));
    // No spin was taken, yet the wheel stays closed after the restart, so its one opening of the
    // day is remembered across launches.
    DoAll({"restart", "settle"});
    EXPECT_THAT(drive::OpenDialogs(), testing::Not(testing::Contains("IWonderWheelDialog")));
}

// Level 2 of chapter 2 comes before the wheel is introduced, unlike the level 5 that GoHome uses.
// The callback must still run within the call, or whoever waits for it would be stuck.
TEST_F(PrizeWheelTest, BelowItsLevelItHasNoButtonAndCallsStraightBack) {
    DoAll({"settle", "goto 2 2", "restart", "reach home"});
    EXPECT_FALSE(IsShown("WonderWheel"));
    bool isComplete = false;
    Wheel().ShowWonderWheelDialog([&isComplete] { isComplete = true; });
    EXPECT_TRUE(isComplete);
}

}  // namespace
}  // namespace qv::test
