#pragma once

#include "core/levels/word.h"

namespace qv {

// The word with a coin on each letter. The controller pays by itself, on "GAME_WORD_COMPLETE" and
// "GAME_LETTER_OPENED"; the level only shows the coins, and so asks before it raises those.
class IRewardedWordController {
public:
    virtual ~IRewardedWordController() = default;

    virtual bool IsEnable() const = 0;

    // This level has such a word, with letters still unpaid.
    virtual bool InProgress() const = 0;

    virtual bool IsRewardedWord(const Word& word) const = 0;
    virtual bool IsRewardedLetter(const Letter& letter) const = 0;

    // The cells that still carry a coin, in the word's order.
    virtual std::vector<Letter> GetUncompletedLetters() const = 0;
};

}  // namespace qv
