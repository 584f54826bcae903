#pragma once

#include "levelgen/word_stock.h"

namespace qv::levelgen {

// From SCOWL and WordNet under `share`, before curation.
WordStock LoadEnglishWords(const std::filesystem::path& share);

}  // namespace qv::levelgen
