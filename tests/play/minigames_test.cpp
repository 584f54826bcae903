/*
 * Wins levels through the driver's text commands until a minigame is offered, then plays, declines
 * or leaves it and checks the coins, events, reports and saved record that result. Start puts the
 * test's own tasks into the controller, wins level 4 to raise the offer and notes the coins before
 * the first task. FinishLevel starts the event log that ExpectLevelFollows reads, so a level must
 * be finished before that check.
 */
#include <fmt/format.h>

#include "core/dialogs/i_dialog_factory.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/minigames/i_minigames_launcher_dialog.h"
#include "engine/scene/scene_tree.h"
#include "features/minigames/minigames_component.h"
#include "features/minigames/screen/minigames_screen_component.h"
#include "support/game_test.h"
#include "ui/localization/terms.h"

namespace qv::minigames {
namespace {

using namespace testing;

// Square brackets mark the right answer, and slots count from 1 in the listed order: slot 2 is
// right here, slot 1 in kSentence.
const MinigameTask kSpelling{.taskId = 1, .coins = 10, .answers = {"sucess", "[success]", "succes"}};
const MinigameTask kSentence{.taskId = 2,
                             .gameType = MinigameType::MissingWord,
                             .question = "She ____ home.",
                             .coins = 20,
                             .answers = {"[walks]", "walk"}};
// Six letters for a word of four leave room for wrong words too: the tests draw "hold" as a full
// but wrong answer and "col" as one too short to be judged.
const MinigameTask kOpposite{.taskId = 3,
                             .gameType = MinigameType::OppositeWord,
                             .question = "hot",
                             .coins = 30,
                             .answers = {"[cold]"},
                             .letters = {"c", "o", "l", "d", "h", "t"}};

struct NoDialogs final : Component, IDialogFactory {
    Object* FindDialog(TypeId) override { return nullptr; }
    Object* MakeNativeDialog(TypeId) override { return nullptr; }
};

class MinigamesTest : public test::GameTest {
protected:
    MinigamesTest() {
        SetRemoteConfig(R"({"minigames_setup": {"isEnable": true, "levelRequired": 5, "levelsDelay": 3}})");
    }

    // Wins the level and leaves its level-complete screen. Tells whether a minigame is offered then.
    bool FinishLevel() {
        DoAll({"solve", "reach level_complete"});
        RunUntil([this] { return IsShown("Next") || IsShown("Collect") || IsShown("CollectSingle"); });
        Do("settle");
        Log("events");
        Do(IsShown("Next") ? "tap Next" : IsShown("Collect") ? "tap Collect" : "tap CollectSingle");
        RunUntil([this] { return Screen() == "level" || IsOffered(); });
        Do("settle");
        return IsOffered();
    }

    // The controller gets only a pointer, so content is a fixture member that outlives this call.
    // Minigame 2 is there for the test that uses up the first. Coins are read after the level is
    // won, which keeps the level's own reward out of Earned.
    void Start(std::vector<MinigameTask> tasks) {
        DoAll({"settle", "goto 1 4"});
        content.minigames = {{1, std::move(tasks)}, {2, {kSentence}}};
        Controller().content = &content;
        ASSERT_TRUE(FinishLevel());
        prize = TextOf("Prize/Row/Reward");
        coinsBefore = Do("state")["coins"];
        DoAll({"tap Body/Play", "wait 1.5"});
    }

    // Answers a multiple-choice task only; a letter wheel takes a draw command instead. The last
    // wait lets the next task come in.
    void Choose(int slot) {
        DoAll({fmt::format("tap Answer{}", slot), "tap Submit", "wait 0.5", "tap Next", "wait 1.8"});
    }
    void PlayRightWrongRight() {
        Start({kSpelling, kSentence, kOpposite});
        Choose(2);
        Choose(2);
        DoAll({"draw cold", "reach IMinigamesResultDialog"});
    }

    void ExpectLevelFollows() {
        RunUntil([this] { return Screen() == "level"; });
        Do("wait 1");
        EXPECT_EQ(Do("state")["level"], 5);
        EXPECT_THAT(LogNames("events"), Contains("GAME_SHOW_LEVEL_REQUEST").Times(1));
        EXPECT_FALSE(ScreenView().container->IsActive());
    }

    bool IsOffered() { return Do("state")["dialogs"] == Json::array({"IMinigamesLauncherDialog"}); }
    std::string Screen() { return Do("state")["screen"]; }
    int Earned() { return Do("state")["coins"].get<int>() - coinsBefore; }
    Json Record() { return Do(fmt::format("record {}", MinigamesComponent::Data::kKey))["value"]; }
    std::vector<std::string> RowCoins() {
        return {TextOf("Task1/Coins"), TextOf("Task2/Coins"), TextOf("Task3/Coins")};
    }
    static MinigamesComponent& Controller() { return *SceneRoot().GetInChildren<MinigamesComponent>(); }
    static MinigamesScreenComponent& ScreenView() {
        return *SceneRoot().GetInChildren<MinigamesScreenComponent>();
    }

    QVMinigamesModel content;
    std::string prize;
    int coinsBefore = 0;
};

// Level 3 leads only to 4, below the required 5, so the offers come after 4, 7 and 10, three
// levels apart. Each is turned down in a different way, and minigame 1 is still the next one
// afterwards.
TEST_F(MinigamesTest, AreOfferedAfterEveryThirdLevelAndDecliningUsesNothingUp) {
    DoAll({"settle", "goto 1 3"});
    std::vector<int> offeredAfter;
    for (int level = 3; level <= 10; ++level) {
        if (!FinishLevel()) continue;
        offeredAfter.push_back(level);
        Do(level == 4 ? "tap NoThanks" : level == 7 ? "tap Close" : "tap 20 900");
        Do("wait 4");
        EXPECT_EQ(Do("state")["level"], level + 1);
        EXPECT_THAT(LogNames("events"), Contains("GAME_SHOW_LEVEL_REQUEST").Times(1));
    }
    EXPECT_THAT(offeredAfter, ElementsAre(4, 7, 10));
    EXPECT_EQ(Controller().GetNextMinigameData()->minigameId, 1);
}

TEST_F(MinigamesTest, AreNotOfferedInRussian) {
    options.language = "ru";
    DoAll({"settle", "goto 1 4"});
    EXPECT_FALSE(FinishLevel());
    ExpectLevelFollows();
}

TEST_F(MinigamesTest, EachTaskShowsItsVerdictAndTheSolvedOnesPayOnce) {
    Start({kSpelling, kSentence, kOpposite});
    EXPECT_EQ(prize, "60");
    EXPECT_EQ(Screen(), "minigames");
    EXPECT_EQ(TextOf("Counter/Progress"), "1/3");
    EXPECT_FALSE(IsShown("Answer4"));
    EXPECT_FALSE(IsTappable("Submit"));
    // The choice may change until Submit: slot 1 is wrong, yet the task counts as solved by slot
    // 2.
    Do("tap Answer1");
    Choose(2);

    Log("sounds");
    DoAll({"tap Answer2", "tap Submit", "wait 0.5"});
    EXPECT_THAT(LogNames("sounds"), Contains("minigame_wrong").Times(1));
    EXPECT_THAT(TextOf("Question"), AllOf(HasSubstr("walks"), Not(HasSubstr("_"))));
    EXPECT_FALSE(IsTappable("Answer1"));
    // Three of the four letters settle nothing, and the 10 coins of the solved first task are
    // still unpaid, since payment comes with the result.
    DoAll({"tap Next", "wait 1.8", "draw col", "wait 2"});
    EXPECT_EQ(TextOf("Counter/Progress"), "3/3");
    EXPECT_EQ(Earned(), 0);

    DoAll({"tap Shuffle", "wait 0.4"});
    EXPECT_FALSE(ScreenView().minigameComponents.back()->IsInputEnable());
    Do("settle");

    // The wheel takes no more letters than there are cells.
    DoAll({"draw coldh", "reach IMinigamesResultDialog"});
    // Tasks one and three pay 10 + 30 before Claim is tapped. The rows list what each task is
    // worth, so the unsolved one still shows 20.
    EXPECT_EQ(Earned(), 40);
    EXPECT_THAT(RowCoins(), ElementsAre("10", "20", "30"));
    EXPECT_EQ(Record()["currentProgress"]["status"], static_cast<int>(ExecuteStatus::Completed));
    EXPECT_THAT(Reported({"minigame", "rewarded"}),
                ElementsAre("minigame_view level=5 minigame_id=1", "minigame_start_tap level=5 minigame_id=1",
                            "minigame_complete_view level=5 minigame_id=1 task1_result=true "
                            "task2_result=false task3_result=true"));
    DoAll({"tap Claim", "wait 0.4", "tap 20 900"});
    ExpectLevelFollows();
    EXPECT_EQ(Earned(), 40);
}

TEST_F(MinigamesTest, OnlyAWatchedVideoPaysAgain) {
    PlayRightWrongRight();
    DoAll({"set ads skip", "tap Double", "wait 1", "reach IMinigamesResultDialog"});
    EXPECT_EQ(Earned(), 40);

    // A video seen to its end pays the solved tasks again, 10 + 30, for 80 in all. Their rows
    // double to 20 and 60 while the unsolved one stays at 20, and the level follows without
    // another tap.
    DoAll({"set ads ok", "tap Double"});
    RunUntil([this] { return Earned() > 40; }, 60);
    const std::string video = "trigger_screen=minigames level=4 item=minigames_reward";
    EXPECT_THAT(Reported({"minigame", "rewarded"}), AllOf(Contains("rewarded_tap " + video).Times(2),
                                                          Contains("rewarded_ad_success " + video).Times(1)));
    EXPECT_THAT(RowCoins(), ElementsAre("20", "20", "60"));
    ExpectLevelFollows();
    EXPECT_EQ(Earned(), 80);
}

TEST_F(MinigamesTest, WithNothingSolvedThereIsNothingToClaim) {
    Start({kOpposite, kSpelling});
    DoAll({"draw hold", "wait 2.5"});
    Choose(1);
    Do("reach IMinigamesResultDialog");
    EXPECT_FALSE(IsShown("Double"));
    EXPECT_FALSE(IsShown("Task3/Coins"));
    Do("tap Continue");
    ExpectLevelFollows();
    EXPECT_EQ(Earned(), 0);
}

TEST_F(MinigamesTest, LeavingPaysNothingAndUsesTheMinigameUp) {
    Start({kSpelling, kOpposite});
    Choose(2);
    // The first task is solved, but leaving before the result forfeits its coins.
    Do("tap Safe/Back");
    ExpectLevelFollows();
    EXPECT_EQ(Earned(), 0);
    EXPECT_EQ(Record()["currentProgress"]["status"], static_cast<int>(ExecuteStatus::Canceled));

    Relaunch();
    Do("settle");
    EXPECT_EQ(Controller().GetNextMinigameData()->minigameId, 2);
    DoAll({"goto 1 4", "play 0"});
    EXPECT_FALSE(FinishLevel());
}

TEST_F(MinigamesTest, BackBetweenTwoTasksCancelsTheSecond) {
    Start({kSpelling, kSentence});
    // Going back 0.55 seconds after Next falls between the two tasks, well short of the 1.8 that
    // Choose allows for the change.
    DoAll({"tap Answer2", "tap Submit", "wait 0.5", "tap Next", "wait 0.55", "tap Safe/Back"});
    bool isSecondShown = false;
    RunUntil([&] {
        // Adds up over the polls, so a second task shown for only a moment is caught too.
        isSecondShown |= ScreenView().minigameComponents[1]->IsObjectActive();
        return Screen() == "level";
    });
    EXPECT_FALSE(isSecondShown);
    ExpectLevelFollows();
}

TEST_F(MinigamesTest, TasksCountByPositionAndUnplayableOnesAreSkipped) {
    MinigameTask twin = kSentence, tooFewLetters = kOpposite;
    twin.taskId = kSpelling.taskId;
    tooFewLetters.letters.resize(3);
    // The first, third and fifth tasks cannot be played: three letters for a word of four, no
    // answers, and type 7. The twin shares its taskId with the second task, which is answered
    // wrongly, while the twin is answered rightly; the 20 coins show that the two results are kept
    // apart.
    Start({tooFewLetters, kSpelling, {.coins = 100}, twin, {.gameType = MinigameType{7}, .coins = 100}});
    EXPECT_EQ(TextOf("Counter/Progress"), "2/5");
    Choose(1);
    EXPECT_EQ(TextOf("Counter/Progress"), "4/5");
    Choose(1);
    EXPECT_EQ(Earned(), 20);
}

TEST_F(MinigamesTest, WithoutAResultDialogTheCoinsArePaidAndTheLevelFollows) {
    Start({kSpelling});
    // Swapped only after Start, because the offer itself still needs the real factory.
    Services::Remove<IDialogFactory>(Services::Get<IDialogFactory>());
    Services::Add<IDialogFactory>(&SceneRoot().AddChild("NoDialogs").Add<NoDialogs>());
    Choose(2);
    ExpectLevelFollows();
    EXPECT_EQ(Earned(), 10);
}

// The one way to see these views in Russian: the offer rule is skipped, and each minigame follows the last.
TEST_F(MinigamesTest, ProofReadingPlaysThemAllInARowInAnyLanguage) {
    options.isTestMode = true;
    DoAll({"settle", "goto 1 4"});
    content.minigames = {{1, {kSpelling, kSentence}}, {2, {kOpposite}}};
    Controller().content = &content;
    ScreenView().minigamesDebug = true;
    ASSERT_TRUE(FinishLevel());
    Terms::Current().SetLanguage(SystemLanguage::Russian);

    // Slots 2 and 1 solve the first minigame, so its result has Claim. The second opens from there
    // with no offer and gets a wrong word, which leaves Continue as the way out. After each step
    // the texts on screen must still fit.
    for (const char* step : {"wait 0.1", "tap Body/Play", "tap Answer2", "tap Submit", "tap Next",
                             "tap Answer1", "tap Submit", "tap Next", "tap Claim", "draw hold"}) {
        DoAll({step, "wait 3", "settle"});
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << step;
    }
    Do("tap Continue");
    ExpectLevelFollows();
    EXPECT_EQ(Record()["gamePlayed"], 2);
}

TEST_F(MinigamesTest, WithNothingDueTheOfferAndTheScreenEachPassStraightOn) {
    DoAll({"settle", "goto 1 4", "play 0"});
    Log("events");
    // Level 4 has not been won here, so no minigame is due, and the dialog asks for the level
    // instead of showing itself.
    Service<IDialogFactory>()->GetDialog<IMinigamesLauncherDialog>()->Show();
    EXPECT_THAT(LogNames("events"),
                AllOf(Contains("GAME_SHOW_LEVEL_REQUEST").Times(1), Not(Contains("UI_DIALOG_SHOW"))));
    Service<IEventDispatcher>()->TriggerEvent(events::kMinigameShowLevelRequest, {this});
    EXPECT_THAT(LogNames("events"), Contains("GAME_SHOW_LEVEL_REQUEST").Times(1));
    EXPECT_FALSE(ScreenView().container->IsActive());
}

}  // namespace
}  // namespace qv::minigames
