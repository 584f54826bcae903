#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/text_files.h"

namespace qv::levelgen {

constexpr size_t kShortestWord = 3;
constexpr size_t kLongestWord = 7;

// How soon a word comes to mind. Every grid word is one that any adult knows.
enum class Rarity { Everyday, Familiar, Occasional };

// All that the generator knows of one language.
struct WordStock {
    std::string language;
    std::map<std::string, Rarity> gridWords;
    lexicon::WordSet vocabulary;                     // includes the grid words
    std::multimap<std::string, std::string> rivals;  // words that never share a grid: "man" and "men"
    std::vector<std::vector<std::string>> opening;   // the words of the hand-picked first levels
};

// Applies the hand-kept lists in a language's folder to what its dictionaries gave.
void Curate(WordStock& stock, const std::filesystem::path& folder);

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view letters);
// Three to seven letters, all of them from `first` to `last`.
bool IsPlayable(std::string_view word, char32_t first, char32_t last);

}  // namespace qv::levelgen
