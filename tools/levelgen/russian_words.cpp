/*
 * Builds the Russian stock from two sources: the Hunspell dictionary tells which words are nouns,
 * and the number of times Mueller's dictionary uses each one sets its rarity. Both texts have ё
 * replaced by е first, so that their spellings match. Every playable noun becomes a bonus word,
 * but it takes two uses to make a grid word. No rivals are recorded.
 */
#include "levelgen/russian_words.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include <zlib.h>

namespace qv::levelgen {
namespace {

// How often Mueller's English-Russian dictionary must use a noun for each rarity.
constexpr int kEverydayUses = 12;
constexpr int kFamiliarUses = 5;
constexpr int kOccasionalUses = 2;

std::string ReadCompressed(const std::filesystem::path& path) {
    const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), gzclose);
    std::string text;
    std::array<char, 1 << 16> block{};
    // Stays -1 if the file does not open, so that case and a failed read both reach the throw; an
    // empty file gives an empty text.
    int size = -1;
    while (file && (size = gzread(file.get(), block.data(), block.size())) > 0)
        text.append(block.data(), size);
    if (size < 0) throw std::runtime_error("cannot read " + path.string());
    return text;
}

std::u32string WithoutYo(std::string_view text) {
    std::u32string letters = Decode(text);
    // Unicode puts ё outside the run from а to я, so a word with it would fail the range tests.
    std::ranges::replace(letters, U'ё', U'е');
    return letters;
}

std::unordered_map<std::string, int> CountUses(std::string_view text) {
    std::u32string letters = WithoutYo(text);
    // Capital and small letters form one run from А to я. Case is kept, so a capitalised word is
    // counted apart.
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U'А' || letter > U'я'; }, U' ');
    const std::string words = Encode(letters);
    std::unordered_map<std::string, int> uses;
    for (const std::string_view word : lexicon::Split(words, ' ')) ++uses[std::string(word)];
    return uses;
}

// The flags name the endings a word takes. Possessive adjectives ("лисий") and comparatives
// ("смешнее") borrow two of the nouns' flags.
bool IsNoun(std::string_view word, std::string_view flags) {
    // One of these flags rules a word out even beside a noun's flag, while the next two tests need
    // their flag to stand alone.
    if (flags.find_first_of("ABLM") != std::string_view::npos) return false;
    if (flags == "O" && word.ends_with("ий")) return false;
    if (flags == "E" && word.ends_with("ее")) return false;
    return flags.find_first_of("EFGHIJKNOP") != std::string_view::npos;
}

}  // namespace

WordStock LoadRussianWords(const std::filesystem::path& share) {
    auto uses = CountUses(ReadCompressed(share / "dictd/mueller7.dict.dz"));
    const std::string lemmas = Encode(WithoutYo(lexicon::ReadText(share / "hunspell/ru_RU.dic")));
    WordStock stock{"Russian"};
    for (const std::string_view line : lexicon::Split(lemmas, '\n')) {
        const auto fields = lexicon::Split(line, '/');
        if (fields.size() < 2 || !IsPlayable(fields[0], U'а', U'я') || !IsNoun(fields[0], fields[1]))
            continue;
        const std::string word(fields[0]);
        stock.vocabulary.insert(word);
        // A word the dictionary lacks counts 0. Seven uses make a word Familiar; one leaves it a
        // bonus word.
        const int count = uses[word];
        if (count < kOccasionalUses) continue;
        stock.gridWords[word] = count >= kEverydayUses   ? Rarity::Everyday
                                : count >= kFamiliarUses ? Rarity::Familiar
                                                         : Rarity::Occasional;
    }
    return stock;
}

}  // namespace qv::levelgen
