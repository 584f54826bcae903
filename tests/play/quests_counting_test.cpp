/*
 * Checks that each action of the player moves exactly the quest kinds it should. UseEveryKind
 * replaces the day's quests with one row for each kind, and GainsOf then compares all rows before
 * and after an action. UseEveryKind has to come first, because GainsOf indexes the rows up to
 * kKinds and a normal day has fewer. Kinds are numbered from 1 in Amounts and in the debug
 * commands, but from 0 in the rows and in QuestId.
 */
#include <map>

#include "core/debug/debug_controller.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "play/quests_fixture.h"

namespace qv {
namespace {

// Each number below this is cast to a QuestId, so a kind added to the enum is tested only once
// this is raised.
constexpr int kKinds = 22;

// Amounts by the kind's number, from 1.
using Amounts = std::map<int, int>;

class QuestsCountingTest : public test::QuestsFixture {
protected:
    // On the default day, and on those given.
    void UseEveryKind(int target, std::initializer_list<int> days = {17}) {
        // Rows are added in the order of their ids, so row i holds kind i + 1; GainsOf and the
        // debug command test rely on that.
        MonthlyQuests content;
        for (const int day : days) {
            DailyQuests& quests = content.dailyQuests.emplace_back(DailyQuests{.day = day});
            for (int kind = 0; kind < kKinds; ++kind) {
                const auto id = static_cast<QuestId>(kind);
                quests.quests.push_back(
                    {id, id == QuestId::Quest01 ? QuestIntent::RewardedVideo : QuestIntent::None, target, 1});
            }
        }
        UseContent(content);
    }

    // Returns a copy, so the list that GainsOf takes beforehand does not change with the action.
    static std::vector<QuestProgress> Today() {
        return Quests().ActiveProgress()->GetDailyProgress()->quests;
    }

    // Kinds that did not move are left out, so an empty map means that nothing counted. If row 2
    // goes from 4 to 7, the result is {3: 3}. A count that fell would show up as a negative gain
    // and fail the comparison.
    Amounts GainsOf(const Action& action) {
        const std::vector<QuestProgress> before = Today();
        action();
        Amounts gains;
        for (int i = 0; i < kKinds; ++i) {
            if (const int gain = Today()[i].currentAmount - before[i].currentAmount) gains[i + 1] = gain;
        }
        return gains;
    }

    // The word is captured by value, as the commands are in Run, because the action runs long
    // after the call that built it.
    Action Draw(std::string word) {
        return [this, word] { DoAll({"draw " + word, "wait 2", "play 0"}); };
    }
    Action Run(std::vector<std::string> commands) {
        return [this, commands] {
            for (const std::string& command : commands) Do(command);
        };
    }
    // Hands out two hints of the kind first, so that using one cannot fail for want of stock.
    static Action UseHint(RewardType gift, HintType type) {
        return [=] {
            Player().CollectReward(Reward{gift, 2}, false);
            Player().TryUseHint(type);
        };
    }
    // As far as the prize wheel can tell.
    static void Win(int levels) {
        for (int i = 0; i < levels; ++i)
            Service<IEventDispatcher>()->TriggerEvent(events::kGameLevelFinishBegin, {});
    }
    // Stops when the reward is ready to collect, without collecting it.
    void WatchVideo() {
        Quests().ShowQuestsDialog();
        DoAll({"set ads ok", "settle", "tap Row1/Action", "settle", "tap Watch"});
        RunUntil([&] { return IsTappable("Collect"); }, 60);
    }
};

// In Russian, whose letters take two bytes each.
TEST_F(QuestsCountingTest, EachKindCountsItsOwnAction) {
    // "вал" has three letters in six bytes. Counting bytes would file it under kind 7, the words
    // of six, instead of kind 4.
    options.language = "ru";
    // The butterfly keeps to the last level played here. Its gift has no wait, like a day's first.
    SetQuestsSetup(R"({"isEnable": true, "levelRequired": 12})",
                   R"({"isEnable": true, "levelRequired": 162, "butterflyDayLimit": 1,
                       "butterflies": [{"id": 0, "probability": 100, "coins": 15}]})");
    DoAll({"settle", "goto 13 10", "play 0"});
    // The target is far beyond what the steps can reach, so no quest completes and the counting
    // cannot be cut short.
    UseEveryKind(100000);

    // The steps run in this order in one game, and each win solves the words left by the steps
    // before it. Kind 3 counts every word of the level and kinds 4 to 7 split them by length: the
    // clean win has 4 = 1 + 3, the untidy one 5 = 1 + 2 + 2. A wrong word and a shuffle cost the
    // untidy win kinds 21 and 22. Bonus words count under 8 to 11 and leave kind 3 alone.
    const struct {
        const char* what;
        Action action;
        Amounts gains;  // without the happiness, which is checked against the player's own
    } steps[] = {
        {"bonus word of 3", Draw("лак"), {{8, 1}, {9, 1}}},
        {"bonus word of 4", Draw("кола"), {{8, 1}, {10, 1}}},
        {"bonus word of 5", Draw("валок"), {{8, 1}, {11, 1}}},
        {"word of 3", Draw("вал"), {{3, 1}, {4, 1}}},
        {"word of 5", Draw("вокал"), {{3, 1}, {6, 1}}},
        {"word of 6", Draw("уловка"), {{3, 1}, {7, 1}}},
        {"clean win", Run({"play 1"}), {{1, 1}, {12, 1}, {21, 1}, {22, 1}, {3, 4}, {4, 1}, {5, 3}}},
        {"next level", Run({"goto 9 1", "play 0"}), {}},
        {"word of 4", Draw("поле"), {{3, 1}, {5, 1}}},
        {"wrong word", Draw("птл"), {}},
        {"shuffle", Run({"tap Shuffle", "settle"}), {}},
        {"untidy win", Run({"play 1"}), {{1, 1}, {12, 1}, {3, 5}, {4, 1}, {5, 2}, {6, 2}}},
        {"bulb", UseHint(RewardType::RandomLetterHint, HintType::RandomLetter), {{13, 1}}},
        {"magnifier", UseHint(RewardType::MagnifierHint, HintType::Magnifier), {{14, 1}}},
        {"flower", UseHint(RewardType::FlowerHint, HintType::Flower), {{15, 1}}},
        {"lost happiness", [] { Player().UpdateHappiness(0); }, {}},
        {"butterfly lands", Run({"goto 15 1", "play 0", "wait 3"}), {}},
        {"win with a butterfly",
         Run({"play 1"}),
         {{16, 1}, {17, 1}, {18, 1}, {1, 1}, {12, 1}, {21, 1}, {22, 1}, {3, 5}, {5, 1}, {6, 3}, {7, 1}}},
        {"spin", [] { Features().WonderWheelController()->OnSpin(0); }, {{19, 1}}},
        {"video", [this] { WatchVideo(); }, {{20, 1}}},
    };
    for (const auto& step : steps) {
        // Kind 2 is checked against the change in the player's happiness instead of a fixed
        // number. Only a rise is expected to count: the step that sets happiness to 0 must leave
        // the quest where it was, not take points back.
        const int happiness = Do("state")["happiness"];
        const Amounts gains = GainsOf(step.action);
        Amounts expected = step.gains;
        if (const int earned = Do("state")["happiness"].get<int>() - happiness; earned > 0)
            expected[2] = earned;
        EXPECT_EQ(gains, expected) << step.what;
    }
    // Fails if a kind was not moved by any step, so the table has to cover all 22.
    for (const QuestProgress& quest : Today())
        EXPECT_GT(quest.currentAmount, 0) << static_cast<int>(quest.questId) + 1;
}

// With the wheel and the videos of the shipped settings, played through their dialogs.
TEST_F(QuestsCountingTest, SpinsAndVideosCountOnceWhereverThePlayerMeetsThem) {
    SetRemoteConfig(R"({"starting_coins_number": "10"})");
    DoAll({"settle", "goto 3 2", "restart", "reach home"});
    // Day 18 gets rows too, because the test goes on past midnight and measures a spin there.
    UseEveryKind(100000, {17, 18});
    Win(3);
    Do("set ads ok");

    // A spin earned by a video moves both kinds, 19 and 20, by one each. The other steps move one
    // of them, wherever the video or the spin was started.
    const struct {
        const char* what;
        Action action;
        Amounts gains;
    } steps[] = {
        {"a video on the level",
         Run({"tap Play", "settle", "tap Video/Watch", "wait 1", "settle", "tap Collect", "settle",
              "tap TopBar/Row/BackSlot/Back", "reach home"}),
         {{20, 1}}},
        {"a free spin", Run({"tap WonderWheel", "settle", "tap FreeSpin", "settle"}), {{19, 1}}},
        {"another", Run({"tap FreeSpin", "settle"}), {{19, 1}}},
        {"a spin for a video", Run({"tap VideoSpin", "wait 1", "settle"}), {{19, 1}, {20, 1}}},
        {"the quest's own video", [this] { DoAll({"reach home"}), WatchVideo(); }, {{20, 1}}},
    };
    for (const auto& step : steps) {
        Amounts gains = GainsOf(step.action);
        gains.erase(2);  // leaving the level keeps its points
        EXPECT_EQ(gains, step.gains) << step.what;
    }

    // Past midnight, the new day's quests hear the next spin.
    Do("reach home");
    // One second more than the time left lands just inside the next day.
    Do(fmt::format("away {}", Features().WonderWheelController()->TimeLeft().WholeSeconds() + 1));
    Do("settle");
    ASSERT_EQ(Quests().ActiveProgress()->GetDailyProgress()->day, 18);
    // The wheel's level count starts over with the day, so it needs three more wins before it can
    // be spun.
    Win(3);
    EXPECT_EQ(GainsOf(Run({"tap WonderWheel", "settle", "tap FreeSpin", "settle"})), (Amounts{{19, 1}}));
}

TEST_F(QuestsCountingTest, EachDebugCommandCompletesItsQuest) {
    DoAll({"settle", "goto 3 1"});
    UseEveryKind(3);
    // The command for kind 22 fills row 21. Each row must stand at exactly the target of 3, so a
    // command may not overshoot it.
    for (int kind = kKinds; kind >= 1; --kind) {
        Complete({kind});
        EXPECT_EQ(Today()[kind - 1].currentAmount, 3) << kind;
    }
}

TEST_F(QuestsCountingTest, ThereAreNoDebugCommandsOutsideTestMode) {
    // The fixture's constructor turns test mode on, so this has to be undone before the first
    // command starts the game.
    options.isTestMode = false;
    Do("settle");
    EXPECT_NE(ErrorOf("console cmd:cq1"), "");
    EXPECT_EQ(DebugController::Instance()->Console(), nullptr);
}

}  // namespace
}  // namespace qv
