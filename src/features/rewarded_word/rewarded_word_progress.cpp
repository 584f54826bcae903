/*
 * Moves a language's record through choosing, paying out and finishing a level, keeping the
 * counters that space the choices apart.
 */
#include "features/rewarded_word/rewarded_word_progress.h"

#include <algorithm>

#include "core/util/math_util.h"

namespace qv::rewarded_word {

bool RewardedWordProgressModel::IsValid(const Crossword& crossword) const {
    if (!word) return false;
    const auto twin = std::ranges::find(crossword.words, word->word, &Word::word);
    return twin != crossword.words.end() && twin->IsValid(word->map);
}

// Fields not named here return to their defaults, so completedLevels restarts at 0.
void RewardedWordProgressModel::Start(int level, int newDelay, const Word& chosen) {
    *this = {.language = language,
             .isActivated = true,
             .isStarted = true,
             .startLevel = level,
             .delay = newDelay,
             .word = chosen};
}

void RewardedWordProgressModel::Finish() {
    isCompleted = true;
    word.reset();
    // Keeps the same level from getting a second word.
    skipLevel = startLevel;
}

void RewardedWordProgressModel::LevelComplete() {
    // Checked before Reset() clears the flag: a level whose word was paid in full does not count.
    if (!isCompleted) completedLevels = MathUtil::SaturatingAdd(completedLevels, 1);
    Reset();
}

void RewardedWordProgressModel::Reset() {
    isStarted = false;
    isCompleted = false;
    startLevel = 0;
    skipLevel = 0;
    word.reset();
}

}  // namespace qv::rewarded_word
