/*
 * Plays whole levels by drawing words and checks the outcome: points, sounds, events, the clean
 * win, the pay for bonus words, what is kept after leaving or a kill, and the order of the steps
 * around start and finish. Tests draw through the fixture's commands and read results from the
 * player's data, the logs and the visible texts. Finish draws the remaining words and waits for
 * the completion event, so it also works when the last word is already drawn and the event is
 * still to come.
 */
#include "core/game_data/i_game_data.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/levels/chapter_settings.h"
#include "game/widgets/greeting_component.h"
#include "play/level_fixture.h"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LevelWordsTest : public test::LevelFixture {
protected:
    int Points() { return Features().HappinessPointsController()->Happiness().points; }

    // Draws what is left of the crossword and gives the result.
    LevelCompleteEvent Finish() {
        // Stays empty until the event arrives. The listener is added before drawing, since the
        // event may come while the last Draw is still waiting.
        std::optional<LevelCompleteEvent> finish;
        const Object listener;
        Service<IEventDispatcher>()->AddListener(events::kGameLevelFinishComplete, &listener,
                                                 [&](const LevelCompleteEvent& event) { finish = event; });
        // The found flags are read once, before the first draw. On the fixture's crossword that is
        // enough: each word has a cell of its own, so drawing the others cannot fill it.
        for (const Json& word : Json(Do("state")["words"])) {
            if (!word["found"]) Draw({word["word"].get<std::string>()});
        }
        RunUntil([&] { return finish.has_value(); });
        return *finish;
    }

    // The first bonus word ever brings a tooltip.
    void DrawFirstBonusWord() { DoAll({"draw note", "wait 1", "play 0"}); }
};

TEST_F(LevelWordsTest, EachKindOfEntryHasItsOwnOutcome) {
    Enter();
    DrawFirstBonusWord();
    // The cases depend on their order. A word gives 10 points a letter, and "stone" gets 5 more
    // for following "tone" in a streak: 50 + 5. Handing in "tone" again breaks the streak, so
    // "son" is back at 30, and "tsn" does the same to "nest".
    const struct {
        std::string entry, sound, event;
        int points;
    } kCases[] = {
        {"tone", "word_right", "GAME_WORD_COMPLETE", 40},
        {"s", "", "", 0},
        {"ten", "word_bonus", "GAME_ADDITIONAL_WORD_COMPLETED", 0},
        {"ten", "word_repeated", "", 0},
        {"stone", "word_right", "GAME_WORD_COMPLETE", 55},  // none of those three broke the streak
        {"tone", "word_repeated", "GAME_WORD_FAILED", 0},
        {"son", "word_right", "GAME_WORD_COMPLETE", 30},
        {"tsn", "word_wrong", "GAME_WORD_FAILED", 0},
        {"nest", "word_right", "GAME_WORD_COMPLETE", 40},
    };
    // Joins the matching names into one string, so an unexpected second sound or event makes the
    // comparison fail, and none gives an empty string.
    const auto logged = [this](std::string_view channel, std::string_view prefix) {
        std::string names;
        for (const std::string& name : LogNames(channel)) names += name.starts_with(prefix) ? name : "";
        return names;
    };
    for (const auto& [entry, sound, event, points] : kCases) {
        SCOPED_TRACE(entry);
        // Reading the logs here drops what the previous case left in them.
        Log("sounds");
        Log("events");
        const int before = Points();
        Draw({entry});
        EXPECT_EQ(logged("sounds", "word_"), sound);
        EXPECT_EQ(logged("events", "GAME_"), event);
        EXPECT_EQ(Points() - before, points);
        EXPECT_TRUE(Level().IsInputEnable());
    }
    // The bank holds "note" and "ten"; the repeated "ten" is not counted.
    EXPECT_EQ(TextOf("BonusWords/View/Open"), "2");
}

TEST_F(LevelWordsTest, AWordHandedInTwiceScoresOnce) {
    Enter();
    // InspectString is called directly because drawing is not possible while the input is off. The
    // second call comes while the first is still being handled.
    Level().InspectString("tone");
    EXPECT_FALSE(Level().IsInputEnable());
    Level().InspectString("tone");
    Do("wait 2");
    EXPECT_EQ(Points(), 40);
    EXPECT_THAT(LogNames("events"), Contains("GAME_WORD_COMPLETE").Times(1));
    Draw({"son"});
    EXPECT_THAT(Found(), ElementsAre("tone", "son"));
}

TEST_F(LevelWordsTest, OnlyAWrongWordOrAResumedLevelSpoilsACleanWin) {
    Enter();
    // The repeated "tone" raises GAME_WORD_FAILED and breaks a streak, but must not cost the clean
    // win.
    Draw({"tone", "tone"});
    LevelCompleteEvent finish = Finish();
    EXPECT_TRUE(finish.result.isCleanWin);
    EXPECT_FALSE(finish.shuffleUsed);
    EXPECT_FALSE(finish.result.isChapterComplete);
    EXPECT_EQ(Player().PlayerData().happiness, finish.result.happiness.Total());

    Do("play 0");
    DoAll({"tap Shuffle", "wait 1"});
    // This entry is wrong on the second level and spoils its win; the shuffle is reported
    // separately.
    Draw({"tdr"});
    finish = Finish();
    EXPECT_FALSE(finish.result.isCleanWin);
    EXPECT_TRUE(finish.shuffleUsed);

    Do("play 0");
    Draw({"bar"});
    Reenter();
    // Shuffle is not tapped on this level, yet a resumed level is expected to report it as used,
    // besides not being a clean win.
    finish = Finish();
    EXPECT_FALSE(finish.result.isCleanWin);
    EXPECT_TRUE(finish.shuffleUsed);
}

// With or without a notice of the wallet (a purchase's, say) while the greeting is up.
class BonusWordsTest : public LevelWordsTest, public testing::WithParamInterface<bool> {};

TEST_P(BonusWordsTest, AreListedAndPaidWithTheLastWordThenFlownInBeforeTheLevelClears) {
    const bool isNoticed = GetParam();
    Enter();
    EXPECT_FALSE(IsShown("BonusWords/View/Open"));
    DrawFirstBonusWord();
    Draw({"ten", "one"});
    DoAll({"tap BonusWords/View/Open", "settle"});
    EXPECT_EQ(TextOf("Word[1]"), "TEN");
    // Three bonus words, "note", "ten" and "one", at 2 coins each.
    EXPECT_EQ(TextOf("Reward/Amount"), "6");
    EXPECT_FALSE(Level().IsInputEnable());
    Do("play 0");

    std::vector<std::string> left;
    for (const Json& word : Json(Do("state")["words"])) {
        if (!word["found"]) left.push_back(word["word"]);
    }
    // All but one are drawn before the coins are noted, so that the difference below holds only
    // what the last word sets off.
    for (const std::string& word : std::span(left).first(left.size() - 1)) Draw({word});
    const int before = Coins();
    // Enter goes to chapter 9, so its reward is the one to look up.
    const int levelReward =
        FindChapterSettings(Services::Get<IGameData>()->ChapterSettings(), 9)->taskReward.amount;
    Do("draw " + left.back());
    // Stops as soon as the level counts as complete, before the coins have had time to fly.
    RunUntil([&] { return Player().ChapterProgress()->taskProgress.isComplete; }, 2);
    EXPECT_EQ(Coins() - before, 6 + levelReward) << "paid in the frame that counts the last word";
    if (isNoticed) {
        Player().TriggerDataChangedEvent();  // the counter goes to the wallet as it stands
    } else {
        EXPECT_EQ(TextOf("Store/Amount"), std::to_string(before)) << "before the bank's coins fly";
    }

    // No word is left to draw, so this only waits for the completion event.
    Finish();
    EXPECT_EQ(Coins() - before, 6 + levelReward);
    Do("wait 0.5");  // the count comes to rest, long before the level-complete screen claims the rest
    // Both runs must come to rest here: the wallet already holds the level's reward, but the
    // counter shows only the 6 from the bank.
    EXPECT_EQ(TextOf("Store/Amount"), std::to_string(before + 6)) << "the level's own coins fly later";

    // The next level starts with an empty bank.
    DoAll({"play 0", "tap BonusWords/View/Open", "settle"});
    EXPECT_TRUE(IsShown("Words/Empty"));
    EXPECT_FALSE(IsShown("Word"));
}

INSTANTIATE_TEST_SUITE_P(Wallet, BonusWordsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Names the two runs in the test output instead of numbering them.
                             return info.param ? "Noticed" : "Quiet";
                         });

TEST_F(LevelWordsTest, FoundWordsOpenedCellsAndBonusWordsSurviveAKill) {
    Enter();
    DrawFirstBonusWord();
    Draw({"tone"});
    DoAll({"tap RandomLetter/View/Use", "settle"});
    const std::set<Point> opened = OpenedCells();
    // The four letters of "tone" are not among the opened cells; only the hint's letter is marked
    // so. A letter on a crossing still counts once, as the cells are a set.
    ASSERT_EQ(opened.size(), 1u);

    DoAll({"kill", "play 0"});
    EXPECT_THAT(Found(), ElementsAre("tone"));
    EXPECT_EQ(OpenedCells(), opened);
    EXPECT_EQ(TextOf("BonusWords/View/Open"), "1");
    Log("sounds");
    Draw({"note"});
    // "note" was banked before the kill, so drawing it again must be taken as a repeat.
    EXPECT_THAT(LogNames("sounds"), Contains("word_repeated"));
}

TEST_F(LevelWordsTest, LeavingKeepsTheLevelsPointsAndCountsThemOnce) {
    Enter();
    const int before = Features().HappinessPointsController()->Happiness().startPoints;
    Draw({"tone"});
    DoAll({"tap Back", "settle"});
    EXPECT_EQ(Do("state")["screen"], "home");
    EXPECT_EQ(Do("state")["happiness"], before + 40);
    Do("play 0");
    Draw({"son"});
    Reenter();
    // 40 + 30: the points of "tone" are not added a second time, and "son" gets nothing extra for
    // a streak after the break.
    EXPECT_EQ(Do("state")["happiness"], before + 70);
}

TEST_F(LevelWordsTest, TheLastWordIsHighlightedOnce) {
    Enter();
    Draw({"stone", "tone", "sent", "nest"});
    // Two words are still open here, so waiting must not highlight anything. After "son" only
    // "nose" is left and its highlight is due; the wrong word that follows must not bring another.
    Do("wait 3");
    Draw({"son"});
    EXPECT_THAT(LogNames("sounds"), Not(Contains("word_highlight")));
    Do("wait 2");
    Draw({"tsn"});
    Do("wait 3");
    EXPECT_THAT(LogNames("sounds"), Contains("word_highlight").Times(1));
}

// The ribbon pops up, overshooting, under a crossword of six rows that fills its area.
TEST_F(LevelWordsTest, TheGreetingKeepsClearOfTheCrossword) {
    Enter();
    Draw({"stone", "tone", "sent", "nest", "son"});
    const game::IGridComponent& grid = *Level().gridComponent;
    float lowestCell = std::numeric_limits<float>::max();
    for (const Word& word : Player().ChapterProgress()->taskProgress.wordsProgress) {
        // The y axis points up, so a cell's lower edge is its centre minus half its height, and
        // the smallest value is the bottom of the crossword.
        for (const Letter& letter : word.map)
            lowestCell = std::min(lowestCell, grid.GetCellPosition(letter.Point()).y - grid.CellSize().y / 2);
    }
    const Node& ribbon = *dynamic_cast<game::GreetingComponent&>(*Level().greetingComponent).container;
    Do("draw nose");
    RunUntil([&] { return ribbon.IsActiveInHierarchy(); });
    float highestRibbon = ribbon.CanvasRect().Max().y;
    // The condition also measures: it notes the ribbon's top each time it is checked until the
    // ribbon is hidden, which catches the overshoot that one look at rest would miss.
    RunUntil([&] {
        highestRibbon = std::max(highestRibbon, ribbon.CanvasRect().Max().y);
        return !ribbon.IsActiveInHierarchy();
    });
    EXPECT_LE(highestRibbon, lowestCell);
}

TEST_F(LevelWordsTest, PlayWaitsForTheQueuedPopUpsInTheirOrder) {
    Enter();
    DoAll({"tap Back", "reach home", "settle"});
    std::vector<std::string_view> ran;
    Action release;
    Service<IEventDispatcher>()->AddListener(events::kGameLevelStartBegin, this, [&] {
        // The commands are scheduled in the reverse of the order expected below, so the queues,
        // not the order of scheduling, must decide which runs first.
        for (const QueueName queue :
             {events::kGameLevelReadyToStart, events::kServicesMarketOffers, events::kUiScreenDialogsQueue}) {
            // Each command notes its queue and keeps its done callback instead of calling it,
            // which holds up the start. The queue is captured by value because the loop variable
            // is gone when the command runs.
            Service<IEventDispatcher>()->ScheduleEventCommand(queue,
                                                              Command::Make(this, [&, queue](Action done) {
                                                                  ran.push_back(queue.text);
                                                                  release = done;
                                                              }));
        }
    });
    Service<IEventDispatcher>()->TriggerEvent(events::kGameShowLevelRequest, {});
    for (int i = 0; i < 3; ++i) {
        Do("wait 2");
        EXPECT_FALSE(Level().IsInputEnable());
        // release is cleared before the call, because the next command may start inside it and
        // store its own callback there.
        Call(std::exchange(release, nullptr));
    }
    Do("wait 0.3");
    EXPECT_THAT(
        ran, ElementsAre("UI_SCREEN_DIALOGS_QUEUE", "SERVICES_MARKET_OFFERS", "GAME_LEVEL_READY_TO_START"));
    EXPECT_TRUE(Level().IsInputEnable());
    EXPECT_THAT(LogNames("events"), Contains("GAME_LEVEL_START_COMPLETE"));
}

}  // namespace
}  // namespace qv
