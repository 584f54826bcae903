/*
 * Checks the baked levels of both languages as a player would meet them. The fixture is built once
 * per test and language and flattens the chapters into one list in play order, so an index plus
 * one is the level number. Paint turns a level back into a letter grid, which Runs and IsConnected
 * then read without looking at the word list. Wheels and words are compared as multisets of
 * letters, so order is ignored while repeated letters still count.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/content/content_lines.h"
#include "core/content/level_set_file.h"
#include "core/content/statistics_file.h"
#include "core/content/vocabulary_file.h"
#include "shipped_content.h"

namespace qv::content {
namespace {

using Grid = std::map<std::pair<int, int>, std::string>;
using Letters = std::multiset<std::string>;

// A letter is a string because a Cyrillic one takes more than one byte in UTF-8. The multiset
// keeps doubles, so "moon" asks for two o's.
Letters LettersOf(const std::string& word) {
    const auto letters = SplitLetters(word);
    return {letters.begin(), letters.end()};
}

Letters WheelOf(const LevelEntry& level) {
    return {level.wheel.begin(), level.wheel.end()};
}

std::multiset<std::string> WordsOf(const LevelEntry& level) {
    std::multiset<std::string> words;
    for (const GridWord& word : level.words) words.insert(word.text);
    return words;
}

// At a crossing the later word overwrites the earlier one. If the two disagree there, say an "o"
// painted over the "a" of "cat", the grid reads "cot" and the comparison with the word list fails.
Grid Paint(const LevelEntry& level) {
    Grid grid;
    for (const GridWord& word : level.words) {
        for (const GridCell& cell : word.cells) grid[{cell.x, cell.y}] = cell.letter;
    }
    return grid;
}

// What a player would read off the finished grid: every run of two or more letters.
std::multiset<std::string> Runs(const Grid& grid) {
    std::multiset<std::string> runs;
    for (const auto& [start, letter] : grid) {
        for (const auto& [dx, dy] : {std::pair(0, 1), std::pair(1, 0)}) {
            auto [x, y] = start;
            // A run starts at a cell with nothing before it and something after it in this
            // direction. Without the first check "cat" would also yield "at", and without the
            // second each crossing word would add single letters.
            if (grid.contains({x - dx, y - dy}) || !grid.contains({x + dx, y + dy})) continue;
            std::string run;
            for (; grid.contains({x, y}); x += dx, y += dy) run += grid.at({x, y});
            runs.insert(run);
        }
    }
    return runs;
}

void Flood(Grid& grid, int x, int y) {
    // erase returns 0 for an empty place and for one already visited, which is what ends the
    // recursion.
    if (grid.erase({x, y}) == 0) return;
    for (const int step : {-1, 1}) {
        Flood(grid, x + step, y);
        Flood(grid, x, y + step);
    }
}

// Takes the grid by value because the flood consumes it: cells left over were out of reach of the
// first one. The grid must not be empty, as its first cell is the seed.
bool IsConnected(Grid grid) {
    Flood(grid, grid.begin()->first.first, grid.begin()->first.second);
    return grid.empty();
}

class ShippedLevels : public testing::TestWithParam<std::string> {
protected:
    ShippedLevels() {
        for (const ChapterEntry& chapter : set.chapters) {
            levels.insert(levels.end(), chapter.levels.begin(), chapter.levels.end());
        }
    }

    static lexicon::WordSet List(const std::string& name) {
        // Any parameter other than "EN" reads the Russian lists, so a third language needs its own
        // branch here.
        return lexicon::ReadWordList(ProgramFolder() / QUILLVANE_WORD_LISTS /
                                     (GetParam() == "EN" ? "en" : "ru") / name);
    }

    size_t FirstLevelWithWheel(size_t letters) const {
        // The result counts from 1. When no level has such a wheel, find gives the end and the
        // result is one more than the number of levels.
        return std::ranges::find(levels, letters, [](auto& level) { return level.wheel.size(); }) -
               levels.begin() + 1;
    }

    // Declared before levels and filled by its initializer, so the constructor body can already
    // copy from it.
    const LevelSetFile set = LoadShipped(ReadLevelSet, "LevelsConfig_" + GetParam());
    std::vector<LevelEntry> levels;
};

TEST_P(ShippedLevels, EveryLevelIsACompactCrossword) {
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const LevelEntry& level = levels[i];
        const Grid grid = Paint(level);
        // Equality works both ways: a word missing from the grid fails, and so does an extra run
        // formed by two words lying side by side.
        EXPECT_EQ(Runs(grid), WordsOf(level));
        EXPECT_TRUE(IsConnected(grid));

        std::set<int> rows, columns;
        for (const auto& [place, letter] : grid) {
            rows.insert(place.first);
            columns.insert(place.second);
        }
        // Occupied lines are counted, so an empty row or column inside the declared size makes the
        // count fall short. The first coordinate runs along the height.
        EXPECT_EQ(std::ssize(rows), level.height);
        EXPECT_EQ(std::ssize(columns), level.width);
        EXPECT_LE(std::max(level.width, level.height), 10);
        EXPECT_LE(std::abs(level.width - level.height), 2);
        EXPECT_THAT(level.words.size(), testing::AllOf(testing::Ge(2), testing::Le(12)));
    }
}

TEST_P(ShippedLevels, WheelsSpellTheirWordsAndNeverRepeat) {
    std::set<Letters> wheels;
    for (const LevelEntry& level : levels) {
        const Letters wheel = WheelOf(level);
        SCOPED_TRACE(level.words.front().text);
        // Two wheels with the same letters in another order, such as "act" and "cat", are equal
        // here and count as a repeat.
        EXPECT_TRUE(wheels.insert(wheel).second);
        EXPECT_TRUE(
            std::ranges::any_of(level.words, [&](auto& word) { return LettersOf(word.text) == wheel; }));
        for (const GridWord& word : level.words) {
            EXPECT_GE(word.cells.size(), 3u) << word.text;
            // includes needs both ranges sorted, which multisets are, and it respects counts: a
            // wheel with one "o" does not cover "moon".
            EXPECT_TRUE(std::ranges::includes(wheel, LettersOf(word.text))) << word.text;
        }
    }
}

TEST_P(ShippedLevels, WordsAreSpreadOutAndNeverBesideTheirPlural) {
    std::map<std::string, std::vector<size_t>> seenAt;
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto words = WordsOf(levels[i]);
        for (const std::string& word : words) {
            std::vector<size_t>& seen = seenAt[word];
            // A word in level 1 may return in level 12 at the earliest. A word placed twice in one
            // level fails too, since its distance is then 0.
            EXPECT_TRUE(seen.empty() || i - seen.back() > 10) << word << " in level " << i + 1;
            seen.push_back(i);
            EXPECT_LE(seen.size(), 20u) << word;
            EXPECT_FALSE(words.contains(word + "s") || words.contains(word + "es")) << word;
        }
        // An irregular plural, which the suffix check above cannot see.
        EXPECT_FALSE(words.contains("man") && words.contains("men"));
    }
}

TEST_P(ShippedLevels, ChaptersAndWheelsGrow) {
    const auto rows = LoadShipped(ReadStatistics, "PlayersStatsConfig").rows;
    ASSERT_EQ(set.chapters.size(), 56u);
    // Fatal on purpose: the loop below steps through rows once per level and would run past the
    // end if there were fewer.
    ASSERT_EQ(rows.size(), levels.size());
    auto row = rows.begin();
    for (const ChapterEntry& chapter : set.chapters) {
        // By this formula chapter 1 has 5 levels, chapter 16 reaches 20, and later ones stay
        // there.
        EXPECT_EQ(std::ssize(chapter.levels), std::min(4 + chapter.id, 20));
        for (const LevelEntry& level : chapter.levels) {
            EXPECT_THAT(*row++, testing::FieldsAre(chapter.id, level.id, testing::_));
        }
    }
    EXPECT_EQ(levels[0].wheel.size(), 3u);
    EXPECT_EQ(levels[0].words.size(), 2u) << "the tutorial has one text for each word";
    EXPECT_LE(FirstLevelWithWheel(4), 5u);
    // The tolerances give levels 18 to 22 here, then 90 to 110 and 360 to 440.
    EXPECT_NEAR(FirstLevelWithWheel(5), 20, 2);
    EXPECT_NEAR(FirstLevelWithWheel(6), 100, 10);
    EXPECT_NEAR(FirstLevelWithWheel(7), 400, 40);
}

TEST_P(ShippedLevels, TheVocabularyOffersAnEarlyBonusAndTheDenyListsHold) {
    const VocabularyFile vocabulary = LoadShipped(ReadVocabulary, "VocabularyConfig_" + GetParam());
    EXPECT_EQ(vocabulary.rewardPerWord, 2);
    const lexicon::WordSet accepted(vocabulary.words.begin(), vocabulary.words.end());
    // The end pointer is exclusive, so levels 2 to 4 are searched for an accepted word that the
    // wheel can spell and the grid does not hold.
    EXPECT_TRUE(std::any_of(&levels[1], &levels[4], [&](const LevelEntry& level) {
        return std::ranges::any_of(accepted, [&](const std::string& word) {
            return !WordsOf(level).contains(word) && std::ranges::includes(WheelOf(level), LettersOf(word));
        });
    }));

    for (const std::string& word : List("deny.txt")) EXPECT_FALSE(accepted.contains(word)) << word;
    for (const std::string& word : List("allow_bonus.txt")) {
        const bool spellable = std::ranges::any_of(
            levels, [&](auto& level) { return std::ranges::includes(WheelOf(level), LettersOf(word)); });
        // The check goes both ways: a listed word is accepted when some wheel can spell it, and
        // left out when none can.
        EXPECT_EQ(accepted.contains(word), spellable) << word;
    }
    const lexicon::WordSet bonusOnly = List("deny_grid.txt");
    for (const LevelEntry& level : levels) {
        for (const GridWord& word : level.words) {
            // A word on the grid list may still earn a bonus, so it is barred from the levels but
            // not from the vocabulary.
            EXPECT_TRUE(accepted.contains(word.text) && !bonusOnly.contains(word.text)) << word.text;
        }
    }
}

// The empty first argument leaves out the prefix, and the lambda ends each test name with its
// language instead of an index.
INSTANTIATE_TEST_SUITE_P(, ShippedLevels, testing::Values("EN", "RU"), [](auto& info) { return info.param; });

}  // namespace
}  // namespace qv::content
