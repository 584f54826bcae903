/*
 * Follows the progress of a small crossword from unplayed to complete, through JSON and back to
 * its level. The tests share two words that cross in the cell of 'c', so one action can be watched
 * in both words. Progress keeps its own words and matches cells by their place in the grid, which
 * lets callers pass words and letters from the level or from the progress itself.
 */
#include "core/levels/level_progress.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/records/json_wrapper.h"

namespace qv {
namespace {

// Lays one cell per char, moving by step each time: "cat" from {1, 0} with step {0, 1} takes {1,
// 0}, {1, 1} and {1, 2}. In the grid below, x counts rows and y counts columns.
Word MakeWord(const std::string& text, Point start, Point step) {
    Word word{.word = text};
    for (char letter : text) {
        word.map.push_back({.letter = std::string(1, letter), .x = start.x, .y = start.y});
        start = {start.x + step.x, start.y + step.y};
    }
    return word;
}

// a . .
// c a t
// t . .
Crossword CatAndAct() {
    return {.level = 3, .words = {MakeWord("cat", {1, 0}, {0, 1}), MakeWord("act", {0, 0}, {1, 0})}};
}

TEST(LevelProgress, StartsUnplayedWhateverTheLevelsFlags) {
    Crossword level = CatAndAct();
    // Flags set on the level must not leak into the new progress.
    level.words[0].SetComplete();
    level.words[1].map[0].SetOpened();

    const ChapterProgress progress(2, level);

    EXPECT_EQ(progress.level, 2);
    EXPECT_EQ(progress.taskProgress.level, 3);
    EXPECT_EQ(progress.taskProgress.CompleteWordCount(), 0);
    for (const Word& word : progress.taskProgress.wordsProgress) {
        for (const Letter& cell : word.map) EXPECT_FALSE(cell.IsRevealed());
    }
}

TEST(LevelProgress, CrossingWordIsFilledInButMustBeCompletedItself) {
    const Crossword level = CatAndAct();
    CrosswordProgress progress(level);
    const Word& cat = progress.wordsProgress[0];
    const Word& act = progress.wordsProgress[1];

    // The letter comes from the level, yet opens the shared cell in both words of the progress.
    progress.SetLetterOpened(level.words[0].map[0]);
    EXPECT_TRUE(cat.map[0].isOpened && act.map[1].isOpened);

    progress.CompleteWord(cat);
    // Completing a word again must change nothing.
    progress.CompleteWord(cat);
    EXPECT_TRUE(act.map[1].isCompleted);
    // A completed cell is no longer marked as opened; the two flags replace each other.
    EXPECT_FALSE(act.map[1].isOpened);
    EXPECT_FALSE(act.IsReadyToComplete());

    progress.SetLetterOpened(act.map[0]);
    progress.SetLetterOpened(act.map[2]);
    // One completed and two opened cells make the word ready, but the crossword stays incomplete
    // until the word itself is completed.
    EXPECT_TRUE(act.IsReadyToComplete());
    EXPECT_FALSE(progress.isComplete);

    progress.CompleteWord(level.words[1]);
    EXPECT_FALSE(act.IsReadyToComplete());
    EXPECT_TRUE(progress.isComplete);
}

TEST(LevelProgress, FitsOnlyTheLevelItWasSavedFor) {
    ChapterProgress played(1, CatAndAct());
    played.CompleteWord(CatAndAct().words[0]);
    // value() raises if the saved text cannot be read back, so the cases below never compare
    // against an empty result.
    const auto saved = JsonWrapper::FromJson<ChapterProgress>(JsonWrapper::ToJson(played)).value();
    EXPECT_EQ(saved.taskProgress.CompleteWordCount(), 1);

    const struct {
        const char* name;
        std::function<void(std::vector<Word>&)> change;
        bool fits;
    } cases[] = {
        {"unchanged", [](auto&) {}, true},
        {"reordered", [](auto& words) { std::swap(words[0], words[1]); }, true},
        {"a word less", [](auto& words) { words.pop_back(); }, false},
        {"another text", [](auto& words) { words[1].word = "ace"; }, false},
        {"a cell moved", [](auto& words) { words[1].map[2].y = 1; }, false},
        {"a cell less", [](auto& words) { words[1].map.pop_back(); }, false},
    };
    for (const auto& each : cases) {
        // Each change edits the level, so every case needs a new copy.
        Crossword level = CatAndAct();
        each.change(level.words);
        EXPECT_EQ(saved.IsValid(level), each.fits) << each.name;
    }
    // Two empty sides have nothing that differs, but empty progress still fits no level.
    EXPECT_FALSE(ChapterProgress().IsValid(Crossword()));
}

TEST(LevelProgress, KeepsEachBonusWordOnce) {
    ChapterProgress progress;
    // Comparison is case-sensitive: the second "cat" is dropped, "Cat" stays, and the order of
    // arrival is kept.
    for (const char* word : {"cat", "Cat", "cat"}) progress.CompleteAdditionalWord(word);
    EXPECT_EQ(progress.additionalWords, (std::vector<std::string>{"cat", "Cat"}));
}

TEST(Chapter, GoesByNumbersNotPositions) {
    // The highest number is in the middle, so taking the last task would give 2, not 5. Three
    // tasks do not make a level 3.
    const Chapter chapter{.tasks = {{.level = 1}, {.level = 5}, {.level = 2}}};
    EXPECT_EQ(chapter.MaxCrosswordLevel(), 5);
    EXPECT_EQ(chapter.FindCrossword(2), &chapter.tasks[2]);
    EXPECT_EQ(chapter.FindCrossword(3), nullptr);
    EXPECT_EQ(Chapter().MaxCrosswordLevel(), 0);
}

}  // namespace
}  // namespace qv
