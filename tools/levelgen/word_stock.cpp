/*
 * Applies the hand-kept lists to a stock and holds the UTF-8 helpers that the loaders and the
 * level maker share. The order of the lists matters, because a later one overrides an earlier one:
 * a word in both allow_grid.txt and deny.txt ends up in neither the grids nor the vocabulary.
 */
#include "levelgen/word_stock.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

#include "core/content/content_lines.h"

namespace qv::levelgen {
namespace {

std::vector<std::vector<std::string>> ReadOpening(const std::filesystem::path& path) {
    const std::string text = lexicon::ReadText(path);
    std::vector<std::vector<std::string>> levels;
    for (content::ContentLines lines(path.native(), text); lines.Next();) {
        levels.emplace_back();
        while (lines.HasField()) levels.back().emplace_back(lines.Word("a word"));
    }
    return levels;
}

}  // namespace

void Curate(WordStock& stock, const std::filesystem::path& folder) {
    for (const std::string& word : lexicon::ReadWordList(folder / "allow_grid.txt")) {
        // A new word comes in as Familiar; one already there moves up from Occasional but stays
        // Everyday if it was.
        Rarity& rarity = stock.gridWords.try_emplace(word, Rarity::Familiar).first->second;
        rarity = std::min(rarity, Rarity::Familiar);
        stock.vocabulary.insert(word);
    }
    for (const std::string& word : lexicon::ReadWordList(folder / "late_grid.txt")) {
        // The check keeps this list from adding words, since `[]` would insert a missing one.
        if (stock.gridWords.contains(word)) stock.gridWords[word] = Rarity::Occasional;
    }
    stock.vocabulary.merge(lexicon::ReadWordList(folder / "allow_bonus.txt"));
    for (const std::string& word : lexicon::ReadWordList(folder / "deny_grid.txt")) {
        // The word stays in the vocabulary, so it still counts as a bonus word.
        stock.gridWords.erase(word);
    }
    for (const std::string& word : lexicon::ReadWordList(folder / "deny.txt")) {
        stock.gridWords.erase(word);
        stock.vocabulary.erase(word);
    }
    stock.opening = ReadOpening(folder / "opening.txt");
}

std::u32string Decode(std::string_view utf8) {
    std::u32string letters;
    // Throws on malformed UTF-8, which is why IsPlayable tests for it first.
    utf8::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(letters));
    return letters;
}

std::string Encode(std::u32string_view letters) {
    std::string text;
    utf8::utf32to8(letters.begin(), letters.end(), std::back_inserter(text));
    return text;
}

bool IsPlayable(std::string_view word, char32_t first, char32_t last) {
    if (!utf8::is_valid(word.begin(), word.end())) return false;
    const std::u32string letters = Decode(word);
    // The limits count letters, not bytes: "дом" is three letters in six bytes.
    return letters.size() >= kShortestWord && letters.size() <= kLongestWord &&
           std::ranges::all_of(letters, [&](char32_t letter) { return letter >= first && letter <= last; });
}

}  // namespace qv::levelgen
