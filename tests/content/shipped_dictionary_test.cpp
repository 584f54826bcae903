/*
 * Holds the baked English definitions against the words that the baked levels and vocabulary use.
 * The fixture loads the definitions into a map by word, and TextOf joins what a player would read
 * for one word, with an empty result for no text. Coverage is measured through TextOf, while
 * length, wording and references are read from the raw entries.
 */
#include <gmock/gmock.h>

#include <map>

#include "core/content/definitions_file.h"
#include "core/content/level_set_file.h"
#include "core/content/vocabulary_file.h"
#include "shipped_content.h"

namespace qv::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ShippedDictionary : public testing::Test {
protected:
    ShippedDictionary() {
        for (auto& entry : LoadShipped(ReadDefinitions, "GameDictionaryConfig_EN").entries) {
            // emplace keeps the first entry when a word comes twice, so a later duplicate is not
            // looked at here.
            entries.emplace(entry.word, entry);
        }
    }

    // All that the game shows for a word: its own meanings, then those of the words it refers to.
    std::string TextOf(const std::string& word) const {
        const auto found = entries.find(word);
        if (found == entries.end()) return {};
        std::string text;
        for (const auto& meaning : found->second.meanings) text += meaning.definition + '\n';
        for (const std::string& base : found->second.references) {
            // References are followed one step and no further. at throws when a base has no entry,
            // so a dangling reference fails the test.
            for (const auto& meaning : entries.at(base).meanings) text += meaning.definition + '\n';
        }
        return text;
    }

    std::map<std::string, DefinitionEntry> entries;
};

TEST_F(ShippedDictionary, DefinesEveryGridWordAndNearlyEveryBonusWord) {
    std::set<std::string> gridWords;
    for (const ChapterEntry& chapter : LoadShipped(ReadLevelSet, "LevelsConfig_EN").chapters) {
        for (const LevelEntry& level : chapter.levels) {
            for (const GridWord& word : level.words) gridWords.insert(word.text);
        }
    }
    for (const std::string& word : gridWords) EXPECT_NE(TextOf(word), "") << word;

    auto bonusWords = LoadShipped(ReadVocabulary, "VocabularyConfig_EN").words;
    // Grid words were just held to full coverage, so they must not lift the bonus share. Of 1000
    // words left, 950 need a text.
    std::erase_if(bonusWords, [&](auto& word) { return gridWords.contains(word); });
    const auto defined = std::ranges::count_if(bonusWords, [&](auto& word) { return !TextOf(word).empty(); });
    EXPECT_GE(defined, 0.95 * bonusWords.size());
}

TEST_F(ShippedDictionary, SensesAreFewShortAndClean) {
    for (const auto& [word, entry] : entries) {
        EXPECT_LE(entry.meanings.size(), 3u) << word;
        for (const MeaningEntry& meaning : entry.meanings) {
            EXPECT_LE(meaning.definition.size(), 160u) << word;
            for (const char* unwanted : {"\"", "obscene", "sexual intercourse", "ethnic slur"}) {
                EXPECT_THAT(meaning.definition, Not(HasSubstr(unwanted))) << word;
            }
        }
    }
}

TEST_F(ShippedDictionary, FormsReferToTheirBaseAndNamesAreLeftOut) {
    // The first pair fixes the element type that the bare braces convert to. ElementsAre with one
    // value also demands that a form has no second base.
    for (const auto& [form, base] :
         {std::pair("cats", "cat"), {"mice", "mouse"}, {"hated", "hate"}, {"won", "win"}}) {
        EXPECT_THAT(entries.at(form).references, ElementsAre(base));
    }
    EXPECT_THAT(entries.at("need").references, IsEmpty());
    for (const auto& [word, leading] : {std::pair("bed", "furniture"), {"emu", "bird"}, {"keel", "ship"}}) {
        EXPECT_THAT(entries.at(word).meanings.front().definition, HasSubstr(leading)) << word;
    }
    // TextOf also searches the meanings of the base word, here those of win for won.
    EXPECT_THAT(TextOf("ate"), Not(HasSubstr("goddess")));
    EXPECT_THAT(TextOf("won"), Not(HasSubstr("Korea")));
}

}  // namespace
}  // namespace qv::content
