/*
 * Turns a WordNet folder, a vocabulary, hand-written entries and a list of unfit words into one
 * definitions file.
 */
#include <exception>

#include <fmt/format.h>

#include "core/content/vocabulary_file.h"
#include "lexicon/dictionary_builder.h"

int main(int argc, char** argv) try {
    using namespace qv;
    if (argc != 6) {
        fmt::print(stderr,
                   "usage: bake_dictionary WORDNET_FOLDER VOCABULARY OWN_ENTRIES UNFIT_WORDS OUTPUT\n");
        return 2;
    }
    const lexicon::WordNet wordNet(argv[1]);
    const auto vocabulary = content::ReadVocabulary(argv[2], lexicon::ReadText(argv[2]));
    const auto ownEntries = content::ReadDefinitions(argv[3], lexicon::ReadText(argv[3]));
    const lexicon::DictionaryBuilder builder(wordNet, ownEntries, lexicon::ReadWordList(argv[4]));
    // Bake finishes before WriteText opens the output, so a failure in reading or baking leaves an
    // existing file as it was.
    lexicon::WriteText(argv[5], builder.Bake(vocabulary.words));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake_dictionary: {}\n", error.what());
    return 1;
}
