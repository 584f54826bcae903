/*
 * Answers questions about words straight from the text of WordNet's files, held in memory. An
 * index line gives a word's synset offsets, each offset leads to a line of the data file, and the
 * part after the bar becomes the gloss. Use counts from a separate list set the order of the
 * senses. Both searches for base forms check their candidates against Senses, so they return words
 * with an everyday sense. Glosses are views into the loaded files, so the WordNet object must
 * outlive them.
 */
#include "lexicon/wordnet.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "lexicon/text_files.h"

namespace qv::lexicon {
namespace {

using enum PartOfSpeech;

// The order matches the enum and kFileNames, and Uses also relies on it to turn the kinds '1' to
// '4' into parts of speech.
constexpr std::array kParts = {Noun, Verb, Adjective, Adverb};
constexpr std::array kFileNames = {"noun", "verb", "adj", "adv"};
constexpr size_t kNone = std::string_view::npos;

struct Ending {
    PartOfSpeech part;
    std::string_view inflected;
    std::string_view base;
};

// The first match for a part of speech wins, so "hoped" comes from "hope" and not from "hop".
constexpr Ending kEndings[] = {{Noun, "s", ""},         {Noun, "es", ""},        {Noun, "ies", "y"},
                               {Noun, "men", "man"},    {Verb, "s", ""},         {Verb, "es", ""},
                               {Verb, "ies", "y"},      {Verb, "ed", "e"},       {Verb, "ed", ""},
                               {Verb, "ing", "e"},      {Verb, "ing", ""},       {Adjective, "er", "e"},
                               {Adjective, "er", ""},   {Adjective, "est", "e"}, {Adjective, "est", ""},
                               {Adjective, "ier", "y"}, {Adjective, "iest", "y"}};

// Reading stops at the first character that is not a digit, so "2 15" gives 2. Text that does not
// begin with a number gives 0.
int ToNumber(std::string_view text, int base = 10) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, base);
    return number;
}

std::string_view LineAt(std::string_view text, size_t start) {
    // On a last line without a line break, the count comes out larger than what is left, and
    // substr cuts it to the end.
    return text.substr(start, text.find('\n', start) - start);
}

// The lines of a sorted file that start with the prefix, by binary search.
std::vector<std::string_view> LinesStartingWith(std::string_view text, std::string_view prefix) {
    // `low` and `high` stay at line starts or the end of the text, and lines before `low` sort
    // below the prefix. For "bee " in the lines "ant 1", "bee 2", "cat 3", the middle 9 backs up
    // to 6 and sets `high` to 6, then 3 backs up to 0 and sets `low` to 6.
    size_t low = 0;
    for (size_t high = text.size(); low < high;) {
        size_t start = (low + high) / 2;
        while (start > low && text[start - 1] != '\n') --start;
        const std::string_view line = LineAt(text, start);
        if (line < prefix) {
            low = start + line.size() + 1;
        } else {
            high = start;
        }
    }
    std::vector<std::string_view> lines;
    // The matches lie together from `low` on. The bounds check comes first because `low` can pass
    // the end by one when the last line has no line break.
    while (low < text.size() && text.substr(low).starts_with(prefix)) {
        lines.push_back(LineAt(text, low));
        low += lines.back().size() + 1;
    }
    return lines;
}

// An index line is "word part senseCount ...", and ends with the byte offset of each sense.
std::vector<std::string_view> SynsetOffsets(std::string_view index, std::string_view word) {
    // The blank after the word keeps "cat" from matching "catalog".
    const auto lines = LinesStartingWith(index, std::string(word) + ' ');
    if (lines.empty()) return {};
    const auto fields = Split(lines.front(), ' ');
    // The offsets are counted from the end because the number of fields before them varies. A
    // count of 2 takes the last two fields.
    return {fields.end() - ToNumber(fields.at(2)), fields.end()};
}

}  // namespace

WordNet::WordNet(const std::filesystem::path& folder) : _useCounts(ReadText(folder / "cntlist.rev")) {
    for (size_t i = 0; i < _files.size(); ++i) {
        const std::string name = kFileNames[i];
        _files[i] = {ReadText(folder / ("index." + name)), ReadText(folder / ("data." + name)),
                     ReadText(folder / (name + ".exc"))};
    }
    // The files must be loaded by now, since the marks are made from the noun index. Each mark is
    // spelled as a synset line spells its pointer to such a usage, so IsEverydaySense can search
    // for it as plain text.
    for (const char* usage : {"obscenity", "ethnic_slur", "disparagement"}) {
        for (const std::string_view offset : SynsetOffsets(FilesOf(Noun).index, usage)) {
            _offensiveMarks.push_back(fmt::format(";u {} n", offset));
        }
    }
}

std::vector<Sense> WordNet::Senses(std::string_view word) const {
    std::vector<Sense> senses;
    for (const PartOfSpeech part : kParts) std::ranges::copy(Senses(word, part), std::back_inserter(senses));
    // Equal counts fall back to the rank, and equal ranks keep the order of kParts, so an unused
    // noun sense precedes an unused verb sense of the same rank.
    std::ranges::stable_sort(senses, [](const Sense& a, const Sense& b) {
        return a.uses != b.uses ? a.uses > b.uses : a.rank < b.rank;
    });
    return senses;
}

std::vector<Sense> WordNet::Senses(std::string_view word, PartOfSpeech part) const {
    std::vector<Sense> senses;
    // Two counts run side by side: `rank` numbers the senses kept, while `indexRank` numbers the
    // listed ones, as the count list does. If the first sense is left out, the second gets rank 0
    // but is still looked up as number 2.
    int indexRank = 0;
    for (const std::string_view offset : SynsetOffsets(FilesOf(part).index, word)) {
        const std::string_view line = LineAt(FilesOf(part).data, ToNumber(offset));
        const size_t bar = line.find(" | ");
        if (bar != kNone && IsEverydaySense(word, line.substr(0, bar))) {
            senses.push_back(
                {part, static_cast<int>(senses.size()), Uses(word, part, indexRank), line.substr(bar + 3)});
        }
        ++indexRank;
    }
    return senses;
}

// A count line is "word%kind:... senseNumber count"; kind 5 is a second sort of adjective.
int WordNet::Uses(std::string_view word, PartOfSpeech part, int rank) const {
    for (const std::string_view line : LinesStartingWith(_useCounts, std::string(word) + '%')) {
        const char kind = line[word.size() + 1];
        // One word's lines for different parts of speech stand together, so lines of another part
        // are passed over.
        if ((kind == '5' ? Adjective : kParts.at(kind - '1')) != part) continue;
        // The sense number follows the first blank and counts from 1, and the use count follows
        // the last. For rank 0, a line ending in ":: 1 42" gives 42.
        if (ToNumber(line.substr(line.find(' ') + 1)) == rank + 1) {
            return ToNumber(line.substr(line.rfind(' ') + 1));
        }
    }
    return 0;
}

// A synset lists its words as they are written, so a name or an abbreviation shows by its capitals.
bool WordNet::IsEverydaySense(std::string_view word, std::string_view synset) const {
    const auto has = [&](const std::string& text) { return synset.find(text) != kNone; };
    // The blank in front and the blank or bracket behind make this a whole-word test that minds
    // capitals: "cat" is not found in " Cat " or " catfish ". The bracket admits words with a
    // marker attached, such as "(a)".
    const std::string listed = ' ' + std::string(word);
    return (has(listed + ' ') || has(listed + '(')) && std::ranges::none_of(_offensiveMarks, has);
}

std::vector<BaseForm> WordNet::IrregularBases(std::string_view word) const {
    std::vector<BaseForm> bases;
    for (const PartOfSpeech part : kParts) {
        for (const auto line : LinesStartingWith(FilesOf(part).exceptions, std::string(word) + ' ')) {
            // A word listed as its own base is there to say that it only looks inflected.
            const std::string_view base = Split(line, ' ').at(1);
            // The base must have a sense in the part of speech whose list named it.
            if (base != word && !Senses(base, part).empty()) bases.push_back({std::string(base), part});
        }
    }
    return bases;
}

std::vector<BaseForm> WordNet::RegularBases(std::string_view word) const {
    std::vector<BaseForm> bases;
    // Words such as "glass" are not plurals, so their last "s" stays.
    if (word.ends_with("ss")) return bases;
    for (const Ending& ending : kEndings) {
        if (!word.ends_with(ending.inflected)) continue;
        // Looking at the last base is enough because kEndings groups its rows by part of speech.
        if (!bases.empty() && bases.back().partOfSpeech == ending.part) continue;
        std::string base(word.substr(0, word.size() - ending.inflected.size()));
        base += ending.base;
        // A guess counts when WordNet has the word as that part of speech: "ladies" fails as
        // "ladie" and "ladi" before "lady" is accepted. One-letter stems are refused.
        if (base.size() > 1 && !Senses(base, ending.part).empty()) bases.push_back({base, ending.part});
    }
    return bases;
}

}  // namespace qv::lexicon
