/*
 * Maps a quest id to a rule and uses that rule in two directions. Listen hangs a listener on the
 * signal the rule names, which filters the action and passes an increment to the quest. Simulate
 * fires the same signal with arguments that pass the filter. A new kind of quest needs a row in
 * RuleOf, and a new trigger also a case in both switches.
 */
#include "features/quests/rules/quest_counters.h"

#include "core/util/math_util.h"
#include "engine/base/utf8.h"

namespace qv::quests {

namespace {

enum class Trigger {
    Nothing,
    Level,
    NoShuffle,
    CleanWin,
    Points,
    Word,
    BonusWord,
    UseHint,
    Butterfly,
    Spin,
    Video
};

struct Rule {
    Trigger trigger = Trigger::Nothing;
    int wordLength = 0;  // 0: any
    HintType hint = HintType::Shuffle;
};

Rule RuleOf(QuestId id) {
    using enum QuestId;
    using enum Trigger;
    // clang-format off
    switch (id) {
        case Quest01: return {Level};
        case Quest02: return {Points};
        case Quest03: return {Word};
        case Quest04: return {Word, 3};
        case Quest05: return {Word, 4};
        case Quest06: return {Word, 5};
        case Quest07: return {Word, 6};
        case Quest08: return {BonusWord};
        case Quest09: return {BonusWord, 3};
        case Quest10: return {BonusWord, 4};
        case Quest11: return {BonusWord, 5};
        case Quest12: return {Level};
        case Quest13: return {.trigger = UseHint, .hint = HintType::RandomLetter};
        case Quest14: return {.trigger = UseHint, .hint = HintType::Magnifier};
        case Quest15: return {.trigger = UseHint, .hint = HintType::Flower};
        case Quest16:
        case Quest17:
        case Quest18: return {Butterfly};
        case Quest19: return {Spin};
        case Quest20: return {Video};
        case Quest21: return {NoShuffle};
        case Quest22: return {CleanWin};
    }
    // clang-format on
    return {};
}

}  // namespace

void QuestCounters::Listen(QuestId id, const Count& count) {
    const Rule rule = RuleOf(id);
    const auto countOne = [count] { count(1); };
    const auto countWord = [=](const std::string& word) {
        // Length is taken in characters, as UTF-8 letters can take several bytes: a Cyrillic word
        // of three letters has six bytes and still fits length 3.
        if (rule.wordLength == 0 || unicode::Length(word) == rule.wordLength) count(1);
    };
    const auto countPoints = [count](int current, int previous) {
        // A rise from 100 to 130 counts 30, and spending counts nothing. Saturation keeps a huge
        // gap from overflowing int.
        if (current > previous) count(MathUtil::SaturatingSubtract(current, previous));
    };
    const auto countHint = [=](const Hint& hint, int previousAmount) {
        // Use shows as a falling amount: 3 to 2 counts one, a refill from 2 to 5 none. A fall by
        // several at once still counts one.
        if (hint.type == rule.hint && hint.amount < previousAmount) count(1);
    };

    using enum Trigger;
    // clang-format off
    switch (rule.trigger) {
        case Nothing:   break;
        case Level:     OnLevelComplete.Add(countOne); break;
        case NoShuffle: OnLevelComplete.Add([=](bool, bool useShuffle) { if (!useShuffle) count(1); }); break;
        case CleanWin:  OnLevelComplete.Add([=](bool isCleanWin, bool) { if (isCleanWin) count(1); }); break;
        case Points:    OnEarnPoints.Add(countPoints); break;
        case Word:      OnGuessWord.Add(countWord); break;
        case BonusWord: OnGuessAdditionalWord.Add(countWord); break;
        case UseHint:   OnUseHint.Add(countHint); break;
        case Butterfly: OnCatchButterfly.Add(countOne); break;
        case Spin:      OnWonderWheelSpin.Add(countOne); break;
        case Video:     OnRewardedVideoWatched.Add(countOne); break;
    }
    // clang-format on
}

// Replaces the signals with empty ones all together, so one added to the class later is emptied as
// well.
void QuestCounters::Clear() {
    *this = {};
}

void QuestCounters::Simulate(QuestId id) const {
    const Rule rule = RuleOf(id);
    // Takes the first wordLength digits, so 4 gives "1234". The literal must be at least as long
    // as the longest length in RuleOf, which is 6.
    const std::string word = rule.wordLength > 0 ? std::string("123456", rule.wordLength) : "word";

    using enum Trigger;
    // clang-format off
    switch (rule.trigger) {
        case Nothing:   return;
        case Level:
        case NoShuffle:
        // A clean win without a shuffle satisfies all three level triggers.
        case CleanWin:  return OnLevelComplete.Invoke(true, false);
        case Points:    return OnEarnPoints.Invoke(100, 0);
        case Word:      return OnGuessWord.Invoke(word);
        case BonusWord: return OnGuessAdditionalWord.Invoke(word);
        // A drop from 2 to 1 is what countHint takes for a use.
        case UseHint:   return OnUseHint.Invoke({rule.hint, 1}, 2);
        case Butterfly: return OnCatchButterfly.Invoke();
        case Spin:      return OnWonderWheelSpin.Invoke();
        case Video:     return OnRewardedVideoWatched.Invoke();
    }
    // clang-format on
}

}  // namespace qv::quests
