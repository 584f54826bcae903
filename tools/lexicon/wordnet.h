#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qv::lexicon {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

struct Sense {
    PartOfSpeech partOfSpeech{};
    int rank = 0;  // among the word's senses of this part of speech, from 0
    int uses = 0;  // how often WordNet's sample texts use the word in this sense
    std::string_view gloss;
};

struct BaseForm {
    std::string word;
    PartOfSpeech partOfSpeech{};
};

// The WordNet database files. They are sorted, so they are searched as they are and never parsed whole.
class WordNet {
public:
    explicit WordNet(const std::filesystem::path& folder);

    // The most common first. Names, abbreviations and senses marked as offensive are left out.
    std::vector<Sense> Senses(std::string_view word) const;
    // From the lists of exceptions: "mice" gives "mouse".
    std::vector<BaseForm> IrregularBases(std::string_view word) const;
    // By taking off an ending, whether or not the word really is an inflection: "seed" gives "see".
    std::vector<BaseForm> RegularBases(std::string_view word) const;

private:
    struct Files {
        std::string index;
        std::string data;
        std::string exceptions;
    };

    const Files& FilesOf(PartOfSpeech part) const { return _files[static_cast<size_t>(part)]; }
    std::vector<Sense> Senses(std::string_view word, PartOfSpeech part) const;
    int Uses(std::string_view word, PartOfSpeech part, int rank) const;
    bool IsEverydaySense(std::string_view word, std::string_view synset) const;

    std::array<Files, 4> _files;
    std::string _useCounts;
    std::vector<std::string> _offensiveMarks;
};

}  // namespace qv::lexicon
