/*
 * Plays the opening lesson by drawing words on the wheel, and checks what it asks for, what it
 * refuses, what it pays and where it resumes. The words are read from the game's state, so the
 * tests hold for whichever language is chosen. Drawing normally waits until the screen settles;
 * tests that need the moment just after a word issue the draw command directly.
 */
#include "core/game_data/i_game_data.h"
#include "core/levels/chapter_settings.h"
#include "core/registry/services.h"
#include "engine/base/utf8.h"
#include "game/tutorial/tutorial_level.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class TutorialTest : public GameTest {
protected:
    std::string WordAt(int index) { return Do("state")["words"][index]["word"]; }
    void Draw(const std::string& word) { DoAll({"draw " + word, "settle"}); }
    void ExpectAsksFor(int index) {
        // The bubble shows the word in capitals, so the word from the state is raised with the
        // Unicode function, which also handles Cyrillic.
        EXPECT_THAT(TextOf("Bubble/Message"), HasSubstr(unicode::ToUpper(WordAt(index))));
        EXPECT_TRUE(IsShown("Hand/Picture"));
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
    }
};

class TutorialInLanguageTest : public TutorialTest, public testing::WithParamInterface<const char*> {};

TEST_P(TutorialInLanguageTest, LeadsWordByWordToTheSecondLevel) {
    // The language is set before the first command to the game.
    options.language = GetParam();
    Do("settle");
    const Json start = Do("state");
    ASSERT_EQ(start["screen"], "tutorial");

    int letters = 0;
    for (int i = 0; i < std::ssize(start["words"]); ++i) {
        Do("wait 0.3");
        ExpectAsksFor(i);
        // Happiness grows by one for each letter. Length counts characters, because a Russian
        // letter takes two bytes in UTF-8.
        letters += unicode::Length(WordAt(i));
        Draw(WordAt(i));
    }
    EXPECT_EQ(Do("state")["screen"], "level_complete");
    EXPECT_EQ(Do("state")["happiness"], letters);
    EXPECT_THAT(
        LogNames("events"),
        testing::IsSupersetOf({"GAME_LEVEL_INITIALIZED", "GAME_LEVEL_START_COMPLETE", "GAME_WORD_COMPLETE",
                               "GAME_LEVEL_FINISH_BEGIN", "GAME_LEVEL_FINISH_COMPLETE"}));

    DoAll({"tap Next", "wait 3", "settle"});
    EXPECT_EQ(Do("state")["screen"], "level");
    EXPECT_EQ(Do("state")["level"], 2);

    // The second level explains the shuffle, and the wheel then shows one.
    const Json before = Do("state")["wheel"];
    DoAll({"tap Actions/Ok", "wait 1.5", "settle"});
    // The order of the wheel before the tap is the measure; after the explanation is confirmed it
    // must differ.
    EXPECT_NE(Do("state")["wheel"], before);
    Draw(WordAt(0));
    EXPECT_EQ(Do("state")["words"][0]["found"], true);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialInLanguageTest, testing::Values("en", "ru"));

TEST_F(TutorialTest, TakesOnlyTheWordThatItAsksFor) {
    Do("settle");
    const auto expectRefusal = [this](const std::string& word, const char* sound, const char* haptic,
                                      int askedFor) {
        // The logs are read and dropped here, so that the checks below see only what this word
        // caused.
        Log("sounds");
        Log("haptics");
        DoAll({"draw " + word, "wait 0.8"});
        EXPECT_THAT(LogNames("sounds"), Contains(sound));
        EXPECT_THAT(LogNames("haptics"), Contains(haptic));
        ExpectAsksFor(askedFor);
    };
    // The second word is out of turn and counts as wrong, although it belongs to the level.
    expectRefusal(WordAt(1), "word_wrong", "Failure", 0);
    // A single letter is treated as a released touch, not as a wrong word.
    expectRefusal(unicode::Substring(WordAt(0), 0, 1), "letter_up_1", "Selection", 0);
    Draw(WordAt(0));
    expectRefusal(WordAt(0), "word_repeated", "Warning", 1);
    // Drawing the second word too early must not have marked it as found.
    EXPECT_EQ(Do("state")["words"][1]["found"], false);
}

TEST_F(TutorialTest, TheMarksStayOnTheirCellsWhenTheWindowChangesShape) {
    Do("settle");
    // The level is looked up once and kept, so the marks are followed on the same objects through
    // each resize.
    const auto& level = *SceneRoot().GetInChildren<game::TutorialLevel01>();
    const Word word =
        Services::Get<IPlayerDataController>()->ChapterProgress()->taskProgress.wordsProgress[0];
    for (const char* resize : {"resize 540 1260", "resize 1600 900", "resize 720 960", "resize 540 960"}) {
        DoAll({resize, "wait 0.1"});
        for (std::size_t i = 0; i < word.map.size(); ++i) {
            // The marks are matched to the word's cells by index, and each may be less than one
            // canvas unit off.
            const Vec2 mark = level.cellsTr->Children()[i]->Get<game::CellComponent>()->PositionOnCanvas();
            EXPECT_LT(Distance(mark, level.gridComponent->GetCellPosition(word.map[i].Point())), 1) << resize;
        }
    }
}

// The counter is away during the lesson, and comes back with the level's reward in the wallet already.
TEST_F(TutorialTest, PaysWithTheLastWordAndTheCounterCountsThatInAsTheCoinsFly) {
    Do("settle");
    const int start = Do("state")["coins"];
    const int reward =
        FindChapterSettings(Services::Get<IGameData>()->ChapterSettings(), 1)->taskReward.amount;
    // With a reward of 0, the counter's checks below would hold without any payment.
    ASSERT_GT(reward, 0);
    Draw(WordAt(0));
    // Drawn without settling, so that the wallet is read before the coins have flown.
    Do("draw " + WordAt(1));
    EXPECT_EQ(Do("state")["coins"], start + reward);

    RunUntil([this] { return IsShown("Store/Amount"); });
    EXPECT_EQ(TextOf("Store/Amount"), std::to_string(start));
    Do("settle");
    EXPECT_EQ(TextOf("Store/Amount"), std::to_string(start + reward));
}

TEST_F(TutorialTest, ResumesAtTheNextWordAfterAKill) {
    Do("settle");
    // The kill follows the word directly, so the word must be saved as soon as it is found.
    DoAll({"draw " + WordAt(0), "kill", "settle", "wait 0.3"});
    EXPECT_EQ(Do("state")["screen"], "tutorial");
    ExpectAsksFor(1);
}

}  // namespace
}  // namespace qv::test
