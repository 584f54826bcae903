/*
 * Lays out words as a compact crossword by making many random attempts and keeping the cheapest.
 * Each attempt starts a Board with the first word, and Fill then adds the others through TryAdd,
 * which picks the cheapest legal crossing for each. LayOut discards boards that are short of words
 * or too oblong, and compares the rest by size, crossings and spares used. The result is shifted
 * so that its top left corner is row 0, column 0.
 */
#include "levelgen/crossword.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace qv::levelgen {
namespace {

constexpr int kLargestSide = 10;
constexpr int kLargestSideDifference = 2;
constexpr int kAttempts = 60;
// The worths and costs share one scale with Bounds::Cost, where lower is better: a board of 5 by 6
// costs 30 + 24 + 3 = 57, and each crossing takes 7 off.
constexpr double kCrossingWorth = 7;
constexpr double kSpareWordCost = 10;
constexpr double kLayoutJitter = 14;

struct Bounds {
    int top, left, bottom, right;

    int Rows() const { return bottom - top + 1; }
    int Columns() const { return right - left + 1; }
    // Cells shrink with the longer side, so that counts beside the area.
    double Cost() const { return Rows() * Columns() + 4.0 * std::max(Rows(), Columns()) + 3.0 * Skew(); }
    int Skew() const { return std::abs(Rows() - Columns()); }

    Bounds With(const Placement& p) const {
        const int span = static_cast<int>(p.word.size()) - 1;
        return {std::min(top, p.row), std::min(left, p.column), std::max(bottom, p.row + (p.down ? span : 0)),
                std::max(right, p.column + (p.down ? 0 : span))};
    }
};

// A crossword growing outwards from the middle of a field with room to spare on every side.
class Board {
public:
    Board(const std::u32string& first, bool down) { Put({first, kMiddle, kMiddle, down}); }

    bool TryAdd(const std::u32string& word, Dice& dice) {
        std::optional<Placement> best;
        double bestCost = std::numeric_limits<double>::max();
        for (const Placement& candidate : Candidates(word)) {
            const Bounds bounds = _bounds.With(candidate);
            // This must come before Crossings, which reads cells unchecked. The bounds always
            // include row and column 11, so a side of at most 10 keeps words within 2 to 20, and
            // their neighbours inside the field of 0 to 22.
            if (bounds.Rows() > kLargestSide || bounds.Columns() > kLargestSide) continue;
            const int crossings = Crossings(candidate);
            // Every added word must cross another, which keeps the crossword in one piece.
            if (crossings == 0) continue;
            // The random part makes attempts differ. It affects only the choice of place and is
            // left out of Cost, by which finished boards are compared.
            const double cost = bounds.Cost() - kCrossingWorth * crossings + kLayoutJitter * dice.Fraction();
            if (cost < bestCost) std::tie(best, bestCost) = std::pair(candidate, cost);
        }
        if (best) Put(*best);
        return best.has_value();
    }

    size_t WordCount() const { return _placements.size(); }
    bool IsSquarish() const { return _bounds.Skew() <= kLargestSideDifference; }
    double Cost() const { return _bounds.Cost() - kCrossingWorth * _crossings; }

    Crossword Trimmed() const {
        Crossword crossword{_bounds.Rows(), _bounds.Columns(), _placements};
        for (Placement& placement : crossword.placements) {
            // With the top at 9, a word stored at row 11 moves to row 2.
            placement.row -= _bounds.top;
            placement.column -= _bounds.left;
        }
        return crossword;
    }

private:
    static constexpr int kMiddle = kLargestSide + 1;
    static constexpr int kField = 2 * kMiddle + 1;

    struct Cell {
        char32_t letter = 0;
        bool inWord[2] = {};  // across, down
    };

    static int Start(const Placement& p) { return p.row * kField + p.column; }
    static int Step(bool down) { return down ? kField : 1; }

    std::vector<Placement> Candidates(const std::u32string& word) const {
        std::vector<Placement> candidates;
        for (const Placement& p : _placements) {
            for (int i = 0; i < std::ssize(p.word); ++i) {
                for (int j = 0; j < std::ssize(word); ++j) {
                    if (p.word[i] != word[j]) continue;
                    // The new word runs at right angles and is shifted so that the equal letters
                    // share a cell. If an across word at row 11, column 11 has its letter 2 equal
                    // to letter 1 of the new word, that one goes down from row 10, column 13.
                    candidates.push_back(p.down ? Placement{word, p.row + i, p.column - j, false}
                                                : Placement{word, p.row - j, p.column + i, true});
                }
            }
        }
        return candidates;
    }

    // How many words it would cross; 0 if it would touch one in any other way.
    int Crossings(const Placement& p) const {
        const int along = Step(p.down);
        const int aside = Step(!p.down);
        int at = Start(p);
        // A letter just before the start, or just after the end as checked last, would fuse the
        // two into one longer run.
        if (_cells[at - along].letter) return 0;
        int crossings = 0;
        for (const char32_t letter : p.word) {
            if (_cells[at].letter) {
                // A shared cell needs the same letter and must not belong to a word in the same
                // direction, or the two would overlap lengthwise.
                if (_cells[at].letter != letter || _cells[at].inWord[p.down]) return 0;
                ++crossings;
            } else if (_cells[at - aside].letter || _cells[at + aside].letter) {
                // A new letter beside a filled cell would form a sideways run that is no word of
                // the list.
                return 0;
            }
            at += along;
        }
        return _cells[at].letter ? 0 : crossings;
    }

    void Put(const Placement& p) {
        int at = Start(p);
        for (const char32_t letter : p.word) {
            if (_cells[at].letter) ++_crossings;
            _cells[at].letter = letter;
            _cells[at].inWord[p.down] = true;
            at += Step(p.down);
        }
        _bounds = _bounds.With(p);
        _placements.push_back(p);
    }

    Cell _cells[kField * kField];
    // Starts as the first word's first cell. That word never moves, so the bounds fit the placed
    // words exactly.
    Bounds _bounds{kMiddle, kMiddle, kMiddle, kMiddle};
    std::vector<Placement> _placements;
    int _crossings = 0;
};

// Adds the wanted words in a random order, then spares for those that found no place. Returns the
// number of spares taken.
int Fill(Board& board, const std::vector<std::u32string>& words, size_t count, Dice& dice) {
    // The Board already holds the first word, so the wanted ones are numbers 1 to count - 1. The
    // count must be at least 1.
    std::vector wanted(words.begin() + 1, words.begin() + static_cast<int>(count));
    dice.Shuffle(wanted);
    // A word that finds no crossing in the first pass may cross one that was added after it.
    for (int pass = 0; pass < 2; ++pass) {
        std::erase_if(wanted, [&](const std::u32string& word) { return board.TryAdd(word, dice); });
    }
    for (size_t spare = count; spare < words.size() && board.WordCount() < count; ++spare) {
        board.TryAdd(words[spare], dice);
    }
    // The words left over equal the spares taken once the board is full: with 8 asked for and 2
    // left over, 2 spares fill it. Boards that stay short are dropped by LayOut.
    return static_cast<int>(wanted.size());
}

}  // namespace

std::optional<Crossword> LayOut(const std::vector<std::u32string>& words, size_t count, Dice& dice) {
    if (words.size() < count) return std::nullopt;
    std::optional<Crossword> best;
    double bestCost = std::numeric_limits<double>::max();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Every third attempt starts with the first word down, which makes 20 of the 60.
        Board board(words.front(), attempt % 3 == 2);
        const int spares = Fill(board, words, count, dice);
        if (board.WordCount() < count || !board.IsSquarish()) continue;
        const double cost = board.Cost() + kSpareWordCost * spares;
        // On equal cost the earlier layout stays. If no attempt qualifies, the result is empty.
        if (cost < bestCost) std::tie(best, bestCost) = std::pair(board.Trimmed(), cost);
    }
    return best;
}

}  // namespace qv::levelgen
