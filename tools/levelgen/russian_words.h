#pragma once

#include "levelgen/word_stock.h"

namespace qv::levelgen {

// From the Hunspell dictionary and Mueller's dictionary under `share`, before curation.
WordStock LoadRussianWords(const std::filesystem::path& share);

}  // namespace qv::levelgen
