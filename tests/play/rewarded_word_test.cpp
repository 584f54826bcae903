/*
 * Plays levels in which one word pays coins for its letters, and reads the feature's state from
 * its controller. The tests follow the payment letter by letter, also over a relaunch, and then
 * the rules for when a word is given at all: the delay between two, a draw that fails, and a
 * change to another level. The remote setup makes the draw certain or impossible, so nothing
 * depends on luck.
 */
#include "core/features/rewarded_word/i_rewarded_word_controller.h"
#include "features/rewarded_word/rewarded_word_component.h"
#include "play/level_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

class RewardedWordTest : public test::LevelFixture {
protected:
    void EnterWithChance(int chance) {
        // Doubled braces are literal ones for the formatter; only the single pair takes the
        // chance. With 100 a word is sure to be drawn, with 0 it never is.
        EnterWith(fmt::format(R"("butterfly_setup": {{}}, "word_with_coins_setup":
            {{"isEnable": true, "startLevel": 9, "levelDelay": 2, "chance": {}, "coins": 3}})",
                              chance));
    }

    static IRewardedWordController& Controller() { return *Features().RewardedWordController(); }
    static const std::vector<Word>& Words() { return Player().ChapterProgress()->taskProgress.wordsProgress; }
    static Word Chosen() {
        // Returns a copy, so the word stays usable after a relaunch. The search must succeed,
        // because its result is read without a check; callers make sure first that a word is in
        // progress.
        return *std::ranges::find_if(Words(),
                                     [](const Word& word) { return Controller().IsRewardedWord(word); });
    }
};

TEST_F(RewardedWordTest, EachLetterPaysOnceWhetherByACrossingAHintOrTheWordItself) {
    EnterWithChance(100);
    ASSERT_TRUE(Controller().InProgress());
    const Word chosen = Chosen();
    const int before = Coins();

    // Another word that shares a cell with the chosen one, so that drawing it uncovers exactly one
    // paying letter.
    const Word crossing = *std::ranges::find_if(Words(), [&](const Word& word) {
        return word.word != chosen.word && std::ranges::any_of(word.map, [](const Letter& cell) {
                   return Controller().IsRewardedLetter(cell);
               });
    });
    Draw({crossing.word});
    EXPECT_EQ(Coins(), before + 3);

    Relaunch();
    Do("play 0");
    // The letter paid for by the crossing has to stay completed over the relaunch.
    ASSERT_EQ(Controller().GetUncompletedLetters().size(), chosen.map.size() - 1);
    Player().CollectReward({RewardType::MagnifierHint, 1}, false);
    DoAll({"tap Magnifier/View/Use", "settle"});
    // The magnifier uncovers a second letter, for three more coins.
    TapCell(Controller().GetUncompletedLetters().front().Point());
    Do("wait 3");
    EXPECT_EQ(Coins(), before + 6);

    Draw({chosen.word});
    // Letters already paid are left out: for a word of four the sum is 3 + 3 + 6 = 12, not 18.
    EXPECT_EQ(Coins(), before + 3 * std::ssize(chosen.map));
    EXPECT_FALSE(Controller().InProgress());
    Reenter();
    EXPECT_FALSE(Controller().InProgress());
}

TEST_F(RewardedWordTest, TheNextWordWaitsForTheDelay) {
    EnterWithChance(100);
    std::vector<bool> hasWord;
    for (int level = 0; level < 3; ++level) {
        Do("play 1");
        // After the first word two levels go by without one, as the delay of 2 asks, and the third
        // has one again.
        hasWord.push_back(Controller().InProgress());
    }
    EXPECT_THAT(hasWord, ElementsAre(false, false, true));
}

TEST_F(RewardedWordTest, AFailedDrawSkipsTheLevel) {
    EnterWithChance(0);
    EXPECT_FALSE(Controller().InProgress());
    const Json entry = Do(
        fmt::format("record {}", rewarded_word::RewardedWordComponent::Data::kKey))["value"]["progress"][0];
    // The failed draw is stored with the current level, and the delay it leaves is 1 rather than
    // the full 2 of the setup.
    EXPECT_EQ(entry["skipLevel"], Player().LocalizedLevel());
    EXPECT_EQ(entry["delay"], 1);
}

TEST_F(RewardedWordTest, AWordIsDroppedInALevelThatDoesNotHoldIt) {
    EnterWithChance(100);
    DoAll({"tap Back", "settle", "goto 1 4", "play 0"});
    EXPECT_TRUE(Controller().GetUncompletedLetters().empty());
}

}  // namespace
}  // namespace qv
