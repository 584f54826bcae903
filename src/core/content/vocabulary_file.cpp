/*
 * Reads the reward line, which must come first, and then a list of words.
 */
#include "core/content/vocabulary_file.h"

#include "core/content/content_lines.h"

namespace qv::content {

VocabularyFile ReadVocabulary(std::string_view fileName, std::string_view text) {
    ContentLines lines(fileName, text);
    // Next must run before Accept, since it loads the line that Accept looks at.
    if (!lines.Next() || !lines.Accept("rewardPerWord")) lines.Fail("expected rewardPerWord");
    VocabularyFile vocabulary{lines.Number("a number of coins")};
    while (lines.Next()) vocabulary.words.emplace_back(lines.Word("a word"));
    return vocabulary;
}

}  // namespace qv::content
