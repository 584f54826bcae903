#pragma once

#include "core/levels/chapter.h"
#include "core/levels/vocabulary.h"
#include "core/localization/system_language.h"

namespace qv {

// One language's level set, a built-in resource.
struct LevelsConfig {
    std::string date;
    std::string version;
    SystemLanguage language = SystemLanguage::English;
    std::vector<ChapterModel> settings;

    // Raises an error that names the file and the line.
    static LevelsConfig Read(std::string_view fileName, std::string_view text);
};

// One language's bonus words, a built-in resource.
struct VocabularyConfig {
    VocabularyModel settings;

    // Raises an error that names the file and the line.
    static VocabularyConfig Read(std::string_view fileName, std::string_view text);
};

}  // namespace qv
