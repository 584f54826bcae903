/*
 * Adds up task coins and fills the gaps in sentences, working on its arguments alone and keeping
 * no state.
 */
#include "features/minigames/minigame_rules.h"

#include <cctype>

#include "core/util/math_util.h"

namespace qv::minigames {

int CoinsOnOffer(const Minigame& minigame) {
    int sum = 0;
    for (const MinigameTask& task : minigame.tasks) sum = MathUtil::SaturatingAdd(sum, task.coins);
    return sum;
}

int CoinsEarned(const std::vector<MinigameTaskResult>& results) {
    int sum = 0;
    for (const MinigameTaskResult& result : results) {
        // Failed tasks add nothing: 10 solved, 20 failed and 5 solved give 15.
        if (result.isCompleted) sum = MathUtil::SaturatingAdd(sum, result.minigameTask.coins);
    }
    return sum;
}

std::string FillBlanks(std::string_view sentence, std::string_view filling) {
    // The parameter is unsigned because isalnum is undefined for negative char values.
    const auto isInWord = [](unsigned char c) { return c == '_' || std::isalnum(c); };
    std::string filled;
    for (auto next = sentence.begin(); next != sentence.end();) {
        const auto end = isInWord(*next) ? std::find_if_not(next, sentence.end(), isInWord) : next + 1;
        const std::string_view word(next, end);
        // In "a _ b_c __" only the last word is a blank: "_" is too short and "b_c" holds letters.
        const bool isBlank = word.size() >= 2 && word.find_first_not_of('_') == word.npos;
        filled += isBlank ? filling : word;
        next = end;
    }
    return filled;
}

}  // namespace qv::minigames
