/*
 * Works out what to show for a word and writes the results as the text of a definitions file. Bake
 * feeds words to Define, which returns an own entry if there is one and otherwise asks WordNet for
 * senses. BaseOf then decides whether the word refers to a simpler form, and Meanings picks
 * senses, shortens their glosses and drops unfit ones. The bases that Define names go back into
 * Bake's list, so they get entries too.
 */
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

// With no " (" in the text, `open` is npos, the search for ')' starts past the end and finds
// nothing, and the text stays whole.
void DropLastAside(std::string& text) {
    const size_t open = text.rfind(" (");
    const size_t close = text.find(')', open);
    if (close != kNone) text.erase(open, close - open + 1);
}

// A gloss without its quoted examples, and without its afterthoughts if it is still long.
std::string Shorten(std::string_view gloss) {
    std::string text(gloss.substr(0, gloss.find('"')));
    // Cuts at the last semicolon until the text fits 90 characters, but never leaves fewer than
    // 25. With 130 characters and semicolons at 20 and 100, the first cut leaves 100 and the loop
    // stops there, since 20 is too early.
    while (text.size() > kComfortableLength && text.rfind(';') != kNone &&
           text.rfind(';') >= kShortestClause) {
        text.erase(text.rfind(';'));
    }
    if (text.size() > kComfortableLength) DropLastAside(text);
    for (const char* joint :
         {" (", ", ", " especially ", " usually ", " which ", " that ", " and ", " with "}) {
        // Searching back from 160 for a joint at 50 or later means a cut leaves 50 to 160
        // characters. Once the text fits, the remaining joints change nothing. If no joint serves,
        // the text stays too long and Meanings passes over it.
        const size_t at = text.rfind(joint, kLongestDefinition);
        if (text.size() > kLongestDefinition && at != kNone && at >= 2 * kShortestClause) text.erase(at);
    }
    // The cuts above can fall inside brackets, so a last '(' without its ')' goes, with what
    // follows it.
    if (text.rfind('(') != kNone && text.find(')', text.rfind('(')) == kNone) text.erase(text.rfind('('));
    // When the text holds nothing but these characters, npos + 1 wraps to 0 and the text becomes
    // empty, which Meanings rejects.
    text.erase(text.find_last_not_of(" ;:,") + 1);
    // The quoted example is already gone, which can leave its "e.g." hanging. In "a tool, e.g."
    // the search starts at 7, the blank before "e.g.", finds the 'l' at 5 and leaves "a tool".
    if (text.ends_with(" e.g.")) text.erase(text.find_last_not_of(" ;:,", text.size() - 5) + 1);
    text.erase(0, text.find_first_not_of(' '));
    std::ranges::replace(text, '`', '\'');
    return text;
}

// A word with senses of its own is often not what its ending suggests: "seed", "corner", "sting".
bool MayBeInflected(std::string_view word, std::span<const Sense> senses) {
    // The length test keeps five-letter words such as "sting" whole, while "string" goes on to the
    // lookup of bases.
    if (senses.empty() || word.ends_with('s') || (word.ends_with("ing") && word.size() > 5)) return true;
    return word.ends_with("ed") && senses.front().partOfSpeech == PartOfSpeech::Adjective;
}

// A sense that WordNet's sample texts never use is worth showing only near the top of its list.
bool IsCuriosity(const Sense& sense, bool othersInUse) {
    if (sense.uses > 0) return false;
    // Beside a sense in use, an unused one passes just as the first noun sense. When none is in
    // use, the first two of each part of speech pass.
    return othersInUse ? sense.rank > 0 || sense.partOfSpeech != PartOfSpeech::Noun : sense.rank > 1;
}

}  // namespace

DictionaryBuilder::DictionaryBuilder(const WordNet& wordNet, const content::DefinitionsFile& ownEntries,
                                     WordSet unfitWords)
    : _wordNet(wordNet), _unfitWords(std::move(unfitWords)) {
    // The first entry for a word stays, as emplace ignores later duplicates. `wordNet` is held by
    // reference and must outlive the builder.
    for (const content::DefinitionEntry& entry : ownEntries.entries) _ownEntries.emplace(entry.word, entry);
}

content::DefinitionEntry DictionaryBuilder::Define(const std::string& word) const {
    if (const auto own = _ownEntries.find(word); own != _ownEntries.end()) return own->second;

    std::vector<Sense> senses = _wordNet.Senses(word);
    // This must come before the senses are moved from or thinned out, because BaseOf judges the
    // word by its full list.
    const std::optional<std::string> base = BaseOf(word, senses);
    if (!base) return {word, Meanings(std::move(senses), kMostMeanings)};
    // Whoever draws "won" means the verb, not the currency: a form keeps only senses that are in real use.
    std::erase_if(senses, [](const Sense& sense) { return sense.uses == 0; });
    // The reference takes one of the three places, so at most two meanings of the form itself
    // remain.
    return {word, Meanings(std::move(senses), kMostMeanings - 1), {*base}};
}

std::optional<std::string> DictionaryBuilder::BaseOf(const std::string& word,
                                                     std::span<const Sense> senses) const {
    std::vector<BaseForm> bases = _wordNet.IrregularBases(word);
    if (bases.empty() && MayBeInflected(word, senses)) bases = _wordNet.RegularBases(word);
    // RegularBases offers just words that WordNet knows. This bare stem lets the plural of a word
    // found in our own entries refer to it.
    if (senses.empty() && word.ends_with('s')) bases.push_back({word.substr(0, word.size() - 1)});
    for (const BaseForm& base : bases) {
        if (_ownEntries.contains(base.word) || !Meanings(_wordNet.Senses(base.word), 1).empty())
            return base.word;
    }
    return std::nullopt;
}

std::vector<content::MeaningEntry> DictionaryBuilder::Meanings(std::vector<Sense> senses, size_t most) const {
    // The leading sense of each part of speech comes before any second sense, so "bear" is an animal too.
    std::ranges::stable_partition(senses, [](const Sense& sense) { return sense.rank == 0; });
    const bool anyInUse = !senses.empty() && senses.front().uses > 0;
    std::vector<content::MeaningEntry> meanings;
    for (const Sense& sense : senses) {
        // `most` counts the meanings kept, so a rejected sense gives its place to the next one.
        if (meanings.size() == most) break;
        // The first meaning is exempt, so a word whose senses are all unused can still be defined.
        if (!meanings.empty() && IsCuriosity(sense, anyInUse)) continue;
        std::string text = Shorten(sense.gloss);
        if (text.empty() || text.size() > kLongestDefinition || !IsFit(text)) continue;
        // The part of speech is the index here, so kLabels must keep the order of the enum.
        meanings.push_back({kLabels[static_cast<size_t>(sense.partOfSpeech)], std::move(text)});
    }
    return meanings;
}

bool DictionaryBuilder::IsFit(std::string_view definition) const {
    std::string letters(definition);
    // Everything but letters becomes a blank, so whole words are compared: "cat's" is checked as
    // "cat" and "s", and "catalog" does not match "cat".
    for (char& c : letters) c = std::isalpha(c) ? static_cast<char>(std::tolower(c)) : ' ';
    return std::ranges::none_of(Split(letters, ' '), [&](auto word) { return _unfitWords.contains(word); });
}

std::string DictionaryBuilder::Bake(std::span<const std::string> words) const {
    std::map<std::string, content::DefinitionEntry> entries;
    for (std::vector<std::string> pending(words.begin(), words.end()); !pending.empty();) {
        const std::string word = std::move(pending.back());
        pending.pop_back();
        // Repeated words and references that lead back to a finished word end here, which keeps
        // the loop finite.
        if (entries.contains(word)) continue;
        // The entry is stored even when it is empty, so the word is not looked up again. It adds
        // no line to the text below.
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
