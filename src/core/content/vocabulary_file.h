#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::content {

struct VocabularyFile {
    int rewardPerWord = 0;
    std::vector<std::string> words;
};

// Reads a vocabulary, or throws ContentError: the line "rewardPerWord 2", then one word a line.
VocabularyFile ReadVocabulary(std::string_view fileName, std::string_view text);

}  // namespace qv::content
