#pragma once

#include "levelgen/level_maker.h"

namespace qv::levelgen {

using Chapters = std::vector<std::vector<Level>>;

// The texts of the files that src/core/content reads.
std::string FormatLevelSet(const Chapters& chapters, std::string_view language, std::string_view version,
                           std::string_view date);
std::string FormatVocabulary(const lexicon::WordSet& words);
// One table serves all languages, so a level's figure comes from its mean effort over the sets.
std::string FormatStatistics(const std::vector<Chapters>& sets);

}  // namespace qv::levelgen
