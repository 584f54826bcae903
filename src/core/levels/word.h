#pragma once

#include "core/util/point.h"

namespace qv {

// A cell of a word. Where two words cross, each holds its own copy of the cell. The flags mean
// something only in saved progress; in the level set they are always off.
struct LetterModel {
    std::string letter;
    bool isOpened = false;     // by a hint
    bool isCompleted = false;  // as part of a found word
    int x = 0;                 // row
    int y = 0;                 // column
    QV_FIELDS(letter, isOpened, isCompleted, x, y)

    qv::Point Point() const { return {x, y}; }
    bool IsRevealed() const { return isOpened || isCompleted; }

    // The same letter in the same place, whatever the flags.
    bool IsEqual(const LetterModel& other) const {
        return x == other.x && y == other.y && letter == other.letter;
    }

    void SetOpened() { isOpened = true; }
    void SetComplete() {
        isOpened = false;
        isCompleted = true;
    }
};
using Letter = LetterModel;
using LetterProgress = LetterModel;

// A word of the level set, or its saved state.
struct WordModel {
    std::string word;
    bool isComplete = false;
    std::vector<LetterModel> map;  // in the word's letter order
    QV_FIELDS(word, isComplete, map)

    // A copy with every flag off.
    WordModel Unplayed() const;

    // Not found yet, though hints and crossing words have revealed all of it.
    bool IsReadyToComplete() const;

    // Whether these are the word's cells, in any order.
    bool IsValid(const std::vector<Letter>& cells) const;

    void SetComplete();

    // False when the word does not pass through that cell.
    bool TryCompleteLetter(const Letter& cell);
};
using Word = WordModel;
using WordProgress = WordModel;

}  // namespace qv
