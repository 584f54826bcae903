/*
 * Feeds short texts to the content readers and checks what they make of them, or how they refuse
 * them. The name f.txt is there for the messages to quote; the text itself is passed beside it.
 * Malformed texts go through ExpectErrors, which takes any reader called with a name and a text.
 */
#include <gmock/gmock.h>

#include "core/content/content_lines.h"
#include "core/content/definitions_file.h"
#include "core/content/level_set_file.h"
#include "core/content/statistics_file.h"
#include "core/content/vocabulary_file.h"

namespace qv::content {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Each pair holds a text and the whole message expected, not a part of it; on failure the text is
// printed.
template <class Reader>
void ExpectErrors(Reader read, std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& malformed : cases) {
        const auto load = [&] { read("f.txt", malformed.first); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(malformed.second)) << malformed.first;
    }
}

TEST(ContentFiles, ALevelGivesCellsByRowAndColumn) {
    // The note, the blank line and the carriage returns must leave no trace. роса runs across from
    // row 0, column 0, so its last letter is in column 3; оса runs down from column 1 and shares
    // the о. The size 3x4 gives the height first.
    const LevelSetFile set =
        ReadLevelSet("f.txt", "# note\r\nlanguage Russian\r\n\r\nchapter 1\r\n1 осар 3x4 роса:0,0a оса:0,1d");
    EXPECT_EQ(set.language, "Russian");
    const LevelEntry& level = set.chapters.at(0).levels.at(0);
    // One letter to an element, though each takes two bytes in UTF-8.
    EXPECT_THAT(level.wheel, ElementsAre("о", "с", "а", "р"));
    EXPECT_EQ(level.height, 3);
    EXPECT_EQ(level.width, 4);
    EXPECT_THAT(level.words.at(0).cells.back(), FieldsAre("а", 0, 3));
    EXPECT_THAT(level.words.at(1).cells,
                ElementsAre(FieldsAre("о", 0, 1), FieldsAre("с", 1, 1), FieldsAre("а", 2, 1)));
}

TEST(ContentFiles, NeighbouringLinesOfAWordMakeOneDefinition) {
    // The two lines on saw merge into one entry; seen has a reference and no sense of its own.
    const auto entries = ReadDefinitions("f.txt", "saw n. a toothed tool\nsaw -> see\nseen -> see\n").entries;
    EXPECT_THAT(entries, ElementsAre(FieldsAre("saw", ElementsAre(FieldsAre("n.", "a toothed tool")),
                                               ElementsAre("see")),
                                     FieldsAre("seen", IsEmpty(), ElementsAre("see"))));
}

TEST(ContentFiles, AMalformedLevelSetNamesTheFileAndLine) {
    const std::string start = "# note\n\nchapter 1\n";
    // Some cases turn on a detail: cat down from row 1 would need row 3 of a grid with rows 0 to
    // 2, tat needs a second t, and act would put an a where cat has its c.
    ExpectErrors(ReadLevelSet,
                 {{"", "f.txt:1: expected a chapter"},
                  {"1 tca 3x3 cat:0,0a", "f.txt:1: expected a chapter"},
                  {"chapter 2", "f.txt:1: expected chapter 1, found 2"},
                  {start + "chapter 2", "f.txt:4: chapter 1 has no levels"},
                  {start + "2 tca 3x3 cat:0,0a", "f.txt:4: expected level 1, found 2"},
                  {start + "1 tca 3x3", "f.txt:4: expected a word"},
                  {start + "1 tca 33 cat:0,0a", "f.txt:4: expected 'x' in '33'"},
                  {start + "1 TCA 3x3 cat:0,0a", "f.txt:4: 'TCA' is not a word of lower-case letters"},
                  {start + "1 tca 3x3 :0,0a", "f.txt:4: '' is not a word of lower-case letters"},
                  {start + "1 tca 3x3 cat:0,0", "f.txt:4: 'cat' needs a direction, a or d"},
                  {start + "1 tca 3x3 cat:-1,0a", "f.txt:4: expected a row, found '-1'"},
                  {start + "1 tca 3x3 cat:1,0d", "f.txt:4: 'cat' runs off the grid"},
                  {start + "1 tca 3x3 tat:0,0a", "f.txt:4: the wheel cannot spell 'tat'"},
                  {start + "1 tca 3x3 cat:0,0a cat:0,0d", "f.txt:4: 'cat' is in the level twice"},
                  {start + "1 tca 3x3 cat:0,0a act:0,0d", "f.txt:4: 'act' clashes with 'cat'"}});
}

TEST(ContentFiles, OtherMalformedFilesNameTheFileAndLine) {
    ExpectErrors(ReadVocabulary,
                 {{"cat\n", "f.txt:1: expected rewardPerWord"},
                  {"rewardPerWord two", "f.txt:1: expected a number of coins, found 'two'"},
                  {"rewardPerWord 2\ncat dog", "f.txt:2: unexpected 'dog'"},
                  {"rewardPerWord 2\nёж", "f.txt:2: 'ёж' is not a word of lower-case letters"}});
    // The second line of cat is at fault even though the first gave it a definition.
    ExpectErrors(ReadDefinitions,
                 {{"cat n. a pet\ncat n.", "f.txt:2: expected a definition"},
                  {"cat a pet", "f.txt:1: expected a part of speech such as 'n.', or '->'"}});
    ExpectErrors(ReadStatistics, {{"1 1 99%\n1 2", "f.txt:2: expected a percentage"},
                                  {"1 1 101%", "f.txt:1: expected a percentage from 0% to 100%"}});
}

}  // namespace
}  // namespace qv::content
