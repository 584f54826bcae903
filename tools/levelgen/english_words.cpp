/*
 * Turns SCOWL's word lists into the English stock. Each playable word becomes a bonus word and is
 * paired with its rivals; a word from the sizes up to 35 also becomes a grid word if WordNet's
 * senses and base forms suit it. The sizes must be read in rising order, because `emplace` keeps
 * the first rarity a word gets.
 */
#include "levelgen/english_words.h"

#include <algorithm>

#include <fmt/format.h>

#include "lexicon/wordnet.h"

namespace qv::levelgen {
namespace {

constexpr int kLargestGridSize = 35;

std::vector<std::string> ReadScowl(const std::filesystem::path& share, std::string_view spelling, int size) {
    const auto path = share / "dict/scowl" / fmt::format("{}-words.{}", spelling, size);
    const std::string text = lexicon::ReadText(path);
    std::vector<std::string> words;
    for (const std::string_view word : lexicon::Split(text, '\n')) {
        if (IsPlayable(word, U'a', U'z')) words.emplace_back(word);
    }
    return words;
}

// Regular inflections stay bonus words: a grid of "cats", "acts" and "casts" is a dull one.
bool SuitsGrid(const lexicon::WordNet& wordNet, const std::string& word, int size) {
    const auto senses = wordNet.Senses(word);
    const auto irregular = wordNet.IrregularBases(word);
    const bool looksInflected = !irregular.empty() || !wordNet.RegularBases(word).empty();
    if (word.ends_with('s') && looksInflected) return false;
    if (word.ends_with("ed") || word.ends_with("ing")) {
        // An inflection passes only if its first sense is used more than once. The ending alone
        // rules nothing out: a word with no base form goes on to the tests below.
        if (looksInflected) return !senses.empty() && senses.front().uses > 1;
    }
    // A word with no sense of its own passes only as a short irregular form from sizes 10 and 20.
    // This test comes first because the next one reads `senses.front()`.
    if (senses.empty()) return !irregular.empty() && size < kLargestGridSize && word.size() <= 5;
    // The largest size holds thousands of bookish long words: take those seen in use, and allow_grid.txt.
    return size < kLargestGridSize || word.size() <= 5 || senses.front().uses > 1;
}

void AddRivals(WordStock& stock, const lexicon::WordNet& wordNet, const std::string& word) {
    const auto add = [&](const std::string& other) {
        // Stored both ways, so whichever word is picked first bars the other.
        stock.rivals.emplace(word, other);
        stock.rivals.emplace(other, word);
    };
    if (word.ends_with('s')) add(word.substr(0, word.size() - 1));
    // Both trims can apply: "boxes" is paired with "boxe" and "box". A stem that is no word simply
    // never matches one on a wheel.
    if (word.ends_with("es")) add(word.substr(0, word.size() - 2));
    if (word.ends_with("men")) add(word.substr(0, word.size() - 2) + "an");
    for (const lexicon::BaseForm& base : wordNet.IrregularBases(word)) {
        if (base.partOfSpeech == lexicon::PartOfSpeech::Noun) add(base.word);
    }
}

}  // namespace

WordStock LoadEnglishWords(const std::filesystem::path& share) {
    const lexicon::WordNet wordNet(share / "wordnet");
    WordStock stock{"English"};
    for (const int size : {10, 20, 35, 40, 50, 55, 60}) {
        const Rarity rarity = size == 10   ? Rarity::Everyday
                              : size == 20 ? Rarity::Familiar
                                           : Rarity::Occasional;
        // Grids are spelled the American way; a bonus word may be spelled either way.
        for (const std::string_view spelling : {"english", "american", "british", "variant_1"}) {
            const bool forGrid =
                size <= kLargestGridSize && (spelling == "english" || spelling == "american");
            for (const std::string& word : ReadScowl(share, spelling, size)) {
                stock.vocabulary.insert(word);
                AddRivals(stock, wordNet, word);
                if (forGrid && SuitsGrid(wordNet, word, size)) stock.gridWords.emplace(word, rarity);
            }
        }
    }
    return stock;
}

}  // namespace qv::levelgen
