#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "core/content/definitions_file.h"
#include "lexicon/text_files.h"
#include "lexicon/wordnet.h"

namespace qv::lexicon {

// Words the game's English dictionary from WordNet and from our own entries, which win.
class DictionaryBuilder {
public:
    // A sense whose wording holds one of `unfitWords` is never shown.
    DictionaryBuilder(const WordNet& wordNet, const content::DefinitionsFile& ownEntries, WordSet unfitWords);

    // An entry with neither meanings nor references when nothing is known of the word.
    content::DefinitionEntry Define(const std::string& word) const;
    // The text of a definitions file for these words and the words they refer to.
    std::string Bake(std::span<const std::string> words) const;

private:
    std::optional<std::string> BaseOf(const std::string& word, std::span<const Sense> senses) const;
    std::vector<content::MeaningEntry> Meanings(std::vector<Sense> senses, size_t most) const;
    bool IsFit(std::string_view definition) const;

    const WordNet& _wordNet;
    std::map<std::string, content::DefinitionEntry> _ownEntries;
    WordSet _unfitWords;
};

}  // namespace qv::lexicon
