/*
 * Reads a level set and checks each level while it is being read, so a set that is returned has
 * passed all the checks. ReadLevelSet sorts lines by their first keyword and hands the rest to
 * ReadLevel, which reads words one at a time through ReadWord and CheckPlayable. Ids must follow
 * on without gaps, chapters through the set and levels inside their chapter. The first problem
 * ends the reading with a ContentError at the current line.
 */
#include "core/content/level_set_file.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/content/content_lines.h"

namespace qv::content {
namespace {

// Splits at the first separator and drops it. Either part may come back empty; the checks on
// numbers and words that follow refuse that.
std::pair<std::string_view, std::string_view> SplitAt(const ContentLines& lines, std::string_view field,
                                                      char separator) {
    const size_t at = field.find(separator);
    if (at == std::string_view::npos) lines.Fail(fmt::format("expected '{}' in '{}'", separator, field));
    return {field.substr(0, at), field.substr(at + 1)};
}

GridWord ReadWord(ContentLines& lines) {
    auto [text, place] = SplitAt(lines, lines.Field("a word"), ':');
    // The place ends in its direction letter. For "cat:1,0a" the text is "cat" and the place
    // "1,0a", which leaves "1,0" once the letter is cut off.
    const bool down = place.ends_with('d');
    if (!down && !place.ends_with('a')) lines.Fail(fmt::format("'{}' needs a direction, a or d", text));
    place.remove_suffix(1);
    const auto [row, column] = SplitAt(lines, place, ',');
    int x = lines.ToNumber(row, "a row");
    int y = lines.ToNumber(column, "a column");

    // ToWord runs before the letters are split and refuses an empty text, so the word has at least
    // one cell, as CheckPlayable needs for back().
    GridWord word{std::string(lines.ToWord(text))};
    std::vector<std::string> letters = SplitLetters(text);
    word.cells.reserve(letters.size());
    for (std::string& letter : letters) {
        word.cells.push_back({std::move(letter), x, y});
        // x is the row, so a word going down raises x and one going across raises y: cat:1,0a
        // fills (1,0), (1,1) and (1,2).
        ++(down ? x : y);
    }
    return word;
}

// Words may share a cell when the letter is the same there: in the header's example both cat and
// act have their "c" at (1,0).
bool Clash(const GridWord& first, const GridWord& second) {
    for (const GridCell& a : first.cells) {
        for (const GridCell& b : second.cells) {
            if (a.x == b.x && a.y == b.y && a.letter != b.letter) return true;
        }
    }
    return false;
}

// Refuses whatever would leave the player with a level that cannot be shown or finished.
void CheckPlayable(const ContentLines& lines, const LevelEntry& level, const GridWord& word) {
    // The last cell is enough, since rows and columns start at 0 or more and only grow along the
    // word.
    if (word.cells.back().x >= level.height || word.cells.back().y >= level.width) {
        lines.Fail(fmt::format("'{}' runs off the grid", word.text));
    }
    for (const GridCell& cell : word.cells) {
        // Compares how often a letter occurs, not just whether it does: the wheel "tca" has one
        // "t", so it can spell "cat" but not "tact".
        if (std::ranges::count(word.cells, cell.letter, &GridCell::letter) >
            std::ranges::count(level.wheel, cell.letter)) {
            lines.Fail(fmt::format("the wheel cannot spell '{}'", word.text));
        }
    }
    for (const GridWord& other : level.words) {
        if (other.text == word.text) lines.Fail(fmt::format("'{}' is in the level twice", word.text));
        if (Clash(word, other)) lines.Fail(fmt::format("'{}' clashes with '{}'", word.text, other.text));
    }
}

int ReadId(ContentLines& lines, std::string_view kind, size_t earlier) {
    const int id = lines.Number("an id");
    // Ids start at 1 and rise by one, so an id is its index plus 1. cmp_not_equal compares the
    // signed id with the unsigned count by value.
    if (std::cmp_not_equal(id, earlier + 1)) {
        lines.Fail(fmt::format("expected {} {}, found {}", kind, earlier + 1, id));
    }
    return id;
}

LevelEntry ReadLevel(ContentLines& lines, size_t earlier) {
    LevelEntry level{ReadId(lines, "level", earlier)};
    level.wheel = SplitLetters(lines.Word("the wheel"));
    const auto [rows, columns] = SplitAt(lines, lines.Field("the grid size"), 'x');
    level.height = lines.ToNumber(rows, "a number of rows");
    level.width = lines.ToNumber(columns, "a number of columns");
    // A level needs at least one word, as the first pass fails when the line ends after the grid
    // size. Each word is checked before it is added, so it meets only the words before it and not
    // itself.
    do {
        GridWord word = ReadWord(lines);
        CheckPlayable(lines, level, word);
        level.words.push_back(std::move(word));
    } while (lines.HasField());
    return level;
}

void CheckLastChapter(const ContentLines& lines, const LevelSetFile& set) {
    if (set.chapters.empty()) lines.Fail("expected a chapter");
    if (set.chapters.back().levels.empty()) {
        lines.Fail(fmt::format("chapter {} has no levels", set.chapters.back().id));
    }
}

}  // namespace

LevelSetFile ReadLevelSet(std::string_view fileName, std::string_view text) {
    LevelSetFile set;
    ContentLines lines(fileName, text);
    while (lines.Next()) {
        // Accept leaves the line untouched when the keyword differs, so a level line reaches the
        // last branch whole. The header lines may come in any order, and a repeated one replaces
        // the earlier value.
        if (lines.Accept("language")) {
            set.language = lines.Rest("a language");
        } else if (lines.Accept("version")) {
            set.version = lines.Rest("a version");
        } else if (lines.Accept("date")) {
            set.date = lines.Rest("a date");
        } else if (lines.Accept("chapter")) {
            // A chapter can be judged empty only when the next one begins or the file ends, hence
            // this call and the one after the loop.
            if (!set.chapters.empty()) CheckLastChapter(lines, set);
            set.chapters.push_back({ReadId(lines, "chapter", set.chapters.size())});
        } else {
            if (set.chapters.empty()) lines.Fail("expected a chapter");
            std::vector<LevelEntry>& levels = set.chapters.back().levels;
            levels.push_back(ReadLevel(lines, levels.size()));
        }
    }
    CheckLastChapter(lines, set);
    return set;
}

}  // namespace qv::content
