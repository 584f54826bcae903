#include "lexicon/dictionary_builder.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace qv::lexicon {
namespace {

constexpr size_t kMostMeanings = 3;
constexpr size_t kComfortableLength = 90;
constexpr size_t kLongestDefinition = 160;
constexpr size_t kShortestClause = 25;
constexpr size_t kNone = std::string::npos;
constexpr std::array kLabels = {"n.", "v.", "adj.", "adv."};

void DropLastAside(std::string& text) {
    const size_t open = text.rfind(" (");
    const size_t close = text.find(')', open);
    if (close != kNone) text.erase(open, close - open + 1);
}

// A gloss without its quoted examples, and without its afterthoughts if it is still long.
std::string Shorten(std::string_view gloss) {
    std::string text(gloss.substr(0, gloss.find('"')));
    while (text.size() > kComfortableLength && text.rfind(';') != kNone &&
           text.rfind(';') >= kShortestClause) {
        text.erase(text.rfind(';'));
    }
    if (text.size() > kComfortableLength) DropLastAside(text);
    for (const char* joint :
         {" (", ", ", " especially ", " usually ", " which ", " that ", " and ", " with "}) {
        const size_t at = text.rfind(joint, kLongestDefinition);
        if (text.size() > kLongestDefinition && at != kNone && at >= 2 * kShortestClause) text.erase(at);
    }
    if (text.rfind('(') != kNone && text.find(')', text.rfind('(')) == kNone) text.erase(text.rfind('('));
    text.erase(text.find_last_not_of(" ;:,") + 1);
    if (text.ends_with(" e.g.")) text.erase(text.find_last_not_of(" ;:,", text.size() - 5) + 1);
    std::ranges::replace(text, '`', '\'');
    return text;
}

}  // namespace

DictionaryBuilder::DictionaryBuilder(const WordNet& wordNet, const content::DefinitionsFile& ownEntries,
                                     WordSet unfitWords)
    : _wordNet(wordNet), _unfitWords(std::move(unfitWords)) {
    for (const content::DefinitionEntry& entry : ownEntries.entries) _ownEntries.emplace(entry.word, entry);
}

content::DefinitionEntry DictionaryBuilder::Define(const std::string& word) const {
    if (const auto own = _ownEntries.find(word); own != _ownEntries.end()) return own->second;

    content::DefinitionEntry entry{word, Meanings(word)};
    std::vector<BaseForm> bases = _wordNet.IrregularBases(word);
    // A word with meanings of its own is seldom what its ending suggests ("seed", "corner"), unless
    // the ending is a plural's ("arms").
    if (bases.empty() && (entry.meanings.empty() || word.ends_with('s'))) bases = _wordNet.RegularBases(word);
    if (entry.meanings.empty() && word.ends_with('s') &&
        _ownEntries.contains(word.substr(0, word.size() - 1))) {
        bases = {{word.substr(0, word.size() - 1)}};
    }
    for (const BaseForm& base : bases) {
        if (!_ownEntries.contains(base.word) && Meanings(base.word).empty()) continue;
        entry.references = {base.word};
        // The base is what the player meant; one sense of the form itself is enough beside it.
        if (entry.meanings.size() > 1) entry.meanings.resize(1);
        break;
    }
    return entry;
}

std::vector<content::MeaningEntry> DictionaryBuilder::Meanings(const std::string& word) const {
    std::vector<content::MeaningEntry> meanings;
    for (const Sense& sense : _wordNet.Senses(word)) {
        if (meanings.size() == kMostMeanings) break;
        // Far down the list and never met in the sample texts: a curiosity.
        if (!meanings.empty() && sense.uses == 0 && sense.rank > 1) continue;
        std::string text = Shorten(sense.gloss);
        if (text.empty() || text.size() > kLongestDefinition || !IsFit(text)) continue;
        meanings.push_back({kLabels[static_cast<size_t>(sense.partOfSpeech)], std::move(text)});
    }
    return meanings;
}

bool DictionaryBuilder::IsFit(std::string_view definition) const {
    std::string letters(definition);
    for (char& c : letters) c = std::isalpha(c) ? static_cast<char>(std::tolower(c)) : ' ';
    return std::ranges::none_of(Split(letters, ' '), [&](auto word) { return _unfitWords.contains(word); });
}

std::string DictionaryBuilder::Bake(std::span<const std::string> words) const {
    std::map<std::string, content::DefinitionEntry> entries;
    for (std::vector<std::string> pending(words.begin(), words.end()); !pending.empty();) {
        const std::string word = std::move(pending.back());
        pending.pop_back();
        if (entries.contains(word)) continue;
        std::ranges::copy((entries[word] = Define(word)).references, std::back_inserter(pending));
    }

    std::string text = "# Derived from WordNet 3.0, copyright 2006 by Princeton University.\n";
    for (const auto& [word, entry] : entries) {
        for (const auto& [label, definition] : entry.meanings) {
            text += fmt::format("{} {} {}\n", word, label, definition);
        }
        for (const std::string& base : entry.references) text += fmt::format("{} -> {}\n", word, base);
    }
    return text;
}

}  // namespace qv::lexicon
