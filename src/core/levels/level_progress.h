#pragma once

#include "core/levels/chapter.h"

namespace qv {

// What has been found and opened in one crossword.
struct CrosswordProgressModel {
    int level = 0;  // the crossword's number inside its chapter
    bool isComplete = false;
    std::vector<WordModel> wordsProgress;  // in the crossword's order
    QV_FIELDS(level, isComplete, wordsProgress)

    CrosswordProgressModel() = default;
    explicit CrosswordProgressModel(const Crossword& crossword);

    // Null when the level has no such word.
    const WordProgress* FindWord(std::string_view text) const;
    int CompleteWordCount() const;

    // Also completes the word's cells in the words that cross it. Those stay incomplete themselves,
    // even when that leaves them ready to complete.
    void CompleteWord(const Word& word);

    // In every word that passes through the cell.
    void SetLetterOpened(const Letter& letter);
};
using CrosswordProgress = CrosswordProgressModel;

// The saved state of the level being played.
struct ChapterProgressModel {
    int level = 0;  // the chapter's id
    CrosswordProgressModel taskProgress;
    std::vector<std::string> additionalWords;  // the level's bonus words, in the order found
    QV_FIELDS(level, taskProgress, additionalWords)

    ChapterProgressModel() = default;
    ChapterProgressModel(int chapterId, const Crossword& crossword)
        : level(chapterId), taskProgress(crossword) {}

    // Whether this was saved for the same words in the same cells; an update may have changed the level.
    bool IsValid(const Crossword& crossword) const;

    void CompleteWord(const Word& word) { taskProgress.CompleteWord(word); }

    // A word that is already there is not added again.
    void CompleteAdditionalWord(const std::string& word);
};
using ChapterProgress = ChapterProgressModel;

// The level to play. Neither pointer is null in one that the player data hands out.
struct ConcreteCrossword {
    // The stored entry itself: it shows each change as the player data makes it, and describes the next
    // level once the player has moved on. Copy a word that must stay as it was.
    const ChapterProgress* progress = nullptr;

    // In the level set, which stays for the whole run.
    const Crossword* crossword = nullptr;
};

}  // namespace qv
