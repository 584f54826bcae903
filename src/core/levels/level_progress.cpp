/*
 * Builds and updates the saved state of a crossword, and checks it against the level set. Crossing
 * words hold separate copies of a shared cell, so a change is matched by place and letter and
 * written to each copy. CompleteWord marks the found word first, then its cells in the unfinished
 * words, and only then decides whether the crossword is complete.
 */
#include "core/levels/level_progress.h"

#include <algorithm>

namespace qv {

CrosswordProgressModel::CrosswordProgressModel(const Crossword& crossword) : level(crossword.level) {
    for (const Word& word : crossword.words) wordsProgress.push_back(word.Unplayed());
}

const WordProgress* CrosswordProgressModel::FindWord(std::string_view text) const {
    const auto found = std::ranges::find(wordsProgress, text, &Word::word);
    return found == wordsProgress.end() ? nullptr : &*found;
}

int CrosswordProgressModel::CompleteWordCount() const {
    return static_cast<int>(std::ranges::count_if(wordsProgress, &Word::isComplete));
}

void CrosswordProgressModel::CompleteWord(const Word& word) {
    const auto saved = std::ranges::find(wordsProgress, word.word, &Word::word);
    if (saved != wordsProgress.end()) saved->SetComplete();

    // If CAT is found and an unfinished TEN shares its T, the T in TEN becomes completed while E
    // and N stay as they were.
    for (const Letter& cell : word.map) {
        for (WordProgress& other : wordsProgress) {
            if (!other.isComplete) other.TryCompleteLetter(cell);
        }
    }
    // Must come after the word itself is marked, or the last word found would not complete the
    // crossword.
    isComplete = std::ranges::all_of(wordsProgress, &Word::isComplete);
}

void CrosswordProgressModel::SetLetterOpened(const Letter& letter) {
    for (WordProgress& word : wordsProgress) {
        for (LetterProgress& cell : word.map) {
            if (cell.IsEqual(letter)) cell.SetOpened();
        }
    }
}

bool ChapterProgressModel::IsValid(const Crossword& crossword) const {
    const std::size_t count = taskProgress.wordsProgress.size();
    // The zero check turns down progress that was never filled, which would otherwise match a
    // crossword without words.
    if (count == 0 || count != crossword.words.size()) return false;
    // Words are looked up by text, so a new word order alone does not invalidate the progress.
    return std::ranges::all_of(crossword.words, [this](const Word& word) {
        const WordProgress* saved = taskProgress.FindWord(word.word);
        return saved && word.IsValid(saved->map);
    });
}

void ChapterProgressModel::CompleteAdditionalWord(const std::string& word) {
    if (std::ranges::find(additionalWords, word) == additionalWords.end()) additionalWords.push_back(word);
}

}  // namespace qv
