#pragma once

#include <optional>
#include <unordered_map>

#include "core/content/definitions_file.h"
#include "core/records/key_value.h"

namespace qv::dictionary {

using WordMeaningModel = content::MeaningEntry;
using WordDefinitionModel = content::DefinitionEntry;
using GameDictionaryModel = content::DefinitionsFile;

// One language's definitions, a built-in resource. It never changes, so any thread may read it.
class GameDictionaryConfig {
public:
    // Of two entries for one word, the first counts.
    explicit GameDictionaryConfig(GameDictionaryModel settings);

    // Raises an error that names the file and the line.
    static GameDictionaryConfig Read(std::string_view fileName, std::string_view text);

    // The word in bold and its numbered meanings; nothing for a word without an entry.
    std::optional<std::string> GetWordDefinition(const std::string& word) const;

    // The word and its page: that text followed by those of the words it is a form of, or else "...".
    KeyValueString GetFinalWordDefinition(const std::string& word) const;

private:
    std::unordered_map<std::string, WordDefinitionModel> _entries;
};

}  // namespace qv::dictionary
