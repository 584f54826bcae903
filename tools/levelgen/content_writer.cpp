/*
 * Formats generated levels, vocabulary and solve rates as plain text, and returns strings without
 * writing any file. Level sets and vocabularies are made per language, while the statistics merge
 * several sets into one table. Chapter and level numbers start at 1 in both the level sets and the
 * statistics, so their rows correspond.
 */
#include "levelgen/content_writer.h"

#include <cmath>

#include <fmt/format.h>

namespace qv::levelgen {
namespace {

constexpr std::string_view kOrigin = "# Made by tools/levelgen; its README credits the word sources.\n";
constexpr int kRewardPerWord = 2;
constexpr double kEffortThatStopsHalf = 85;

std::string FormatLevel(size_t id, const Level& level) {
    const Crossword& crossword = level.crossword;
    std::string line = fmt::format("{} {} {}x{}", id, Encode(level.wheel), crossword.rows, crossword.columns);
    for (const Placement& p : crossword.placements) {
        // A word that starts at row 0, column 2 and runs down ends in :0,2d.
        line += fmt::format(" {}:{},{}{}", Encode(p.word), p.row, p.column, p.down ? 'd' : 'a');
    }
    return line + '\n';
}

}  // namespace

std::string FormatLevelSet(const Chapters& chapters, std::string_view language, std::string_view version,
                           std::string_view date) {
    std::string text = fmt::format(
        "{}# A level: id, wheel, rows x columns, then word:row,column and a(cross) or d(own) for each word.\n"
        "language {}\nversion {}\ndate {}\n",
        kOrigin, language, version, date);
    for (size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        text += fmt::format("\nchapter {}\n", chapter + 1);
        // Ids start again at 1 in each chapter, so a level is identified by chapter and id
        // together.
        for (size_t i = 0; i < chapters[chapter].size(); ++i)
            text += FormatLevel(i + 1, chapters[chapter][i]);
    }
    return text;
}

std::string FormatVocabulary(const lexicon::WordSet& words) {
    return fmt::format("{}rewardPerWord {}\n{}\n", kOrigin, kRewardPerWord, fmt::join(words, "\n"));
}

std::string FormatStatistics(const std::vector<Chapters>& sets) {
    std::string text =
        "# Made by tools/levelgen: chapter, level, and the share of players expected to solve it unaided.\n"
        "# The figures are an estimate from the levels' words, not a count of real players.\n";
    // The first set decides the table's shape. There must be at least one set, and the others need
    // at least as many chapters and levels, because they are indexed without a check.
    const Chapters& first = sets.front();
    for (size_t chapter = 0; chapter < first.size(); ++chapter) {
        for (size_t level = 0; level < first[chapter].size(); ++level) {
            double effort = 0;
            for (const Chapters& set : sets) effort += set[chapter][level].effort / sets.size();
            // The share halves with every 85 of mean effort: 0 gives 100%, 85 gives 50% and 170
            // gives 25%. Two sets with efforts 60 and 110 average 85, hence 50%.
            const long percent = std::lround(100 * std::exp2(-effort / kEffortThatStopsHalf));
            text += fmt::format("{} {} {}%\n", chapter + 1, level + 1, percent);
        }
    }
    return text;
}

}  // namespace qv::levelgen
