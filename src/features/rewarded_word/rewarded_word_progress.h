#pragma once

#include <optional>

#include "core/levels/chapter.h"
#include "core/localization/system_language.h"

namespace qv::rewarded_word {

// The word with coins in one language.
struct RewardedWordProgressModel {
    SystemLanguage language = SystemLanguage::English;
    bool isActivated = false;  // a word has been chosen at least once
    bool isStarted = false;    // one is chosen for `startLevel`
    bool isCompleted = false;  // all its letters are paid
    int startLevel = 0;
    int skipLevel = 0;              // no new choice is made for this level
    int completedLevels = 0;        // finished without such a word since the last choice
    int delay = 0;                  // how many of those the next choice waits for
    std::optional<WordModel> word;  // a copy, in which a completed letter is a paid one
    QV_FIELDS(language, isActivated, isStarted, isCompleted, startLevel, skipLevel, completedLevels, delay,
              word)

    bool HaveProgress() const { return word.has_value(); }
    bool IsRunning() const { return isStarted && !isCompleted && word; }

    // Whether the crossword has the word, in the same cells.
    bool IsValid(const Crossword& crossword) const;

    void Start(int level, int newDelay, const Word& chosen);
    void Finish();
    void LevelComplete();

    // Drops the word and keeps the counters.
    void Reset();
};

}  // namespace qv::rewarded_word
