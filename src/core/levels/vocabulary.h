#pragma once

#include "core/records/archive.h"

namespace qv {

// The bonus words of one language.
struct VocabularyModel {
    int rewardPerWord = 0;  // coins, paid when the level ends
    std::vector<std::string> words;
    QV_FIELDS(rewardPerWord, words)
};
using Vocabulary = VocabularyModel;

}  // namespace qv
