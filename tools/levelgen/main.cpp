/*
 * Writes the level sets, vocabularies and statistics, or prints the grid words, as the command
 * line asks. Each language's stock is loaded from the installed dictionaries, curated with its own
 * lists and handed to a LevelMaker, which starts from the same seed for both. A vocabulary has to
 * wait until all its language's levels are made, and the statistics until both languages are done.
 * An exception is reported on stderr and gives status 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "levelgen/content_writer.h"
#include "levelgen/english_words.h"
#include "levelgen/russian_words.h"

namespace {

using namespace qv::levelgen;
using qv::lexicon::WriteText;

struct Options {
    std::filesystem::path lists = "tools/levelgen/words";
    std::filesystem::path share = "/usr/share";
    std::filesystem::path output = "assets/content";
    unsigned seed = 1;
    std::string version = "1";
    std::string date;
    bool listWords = false;
};

// A new language needs a row in the table below and a folder of lists; `suffix` goes into the
// names of its output files.
struct Language {
    std::string_view folder;
    std::string_view suffix;
    WordStock (*load)(const std::filesystem::path& share);
};

constexpr Language kLanguages[] = {{"en", "EN", LoadEnglishWords}, {"ru", "RU", LoadRussianWords}};

WordStock LoadStock(const Language& language, const Options& options) {
    WordStock stock = language.load(options.share);
    Curate(stock, options.lists / language.folder);
    return stock;
}

void ListGridWords(const Options& options) {
    for (const Language& language : kLanguages) {
        // The range is a member of the temporary stock, which keeps the whole stock alive until
        // the loop ends.
        for (const auto& [word, rarity] : LoadStock(language, options).gridWords) {
            fmt::print("{} {} {}\n", language.folder, static_cast<int>(rarity), word);
        }
    }
}

void Generate(const Options& options) {
    std::vector<Chapters> sets;
    for (const Language& language : kLanguages) {
        const WordStock stock = LoadStock(language, options);
        LevelMaker maker(stock, options.seed);
        Chapters& chapters = sets.emplace_back(kChapterCount);
        for (int chapter = 1; chapter <= kChapterCount; ++chapter) {
            // Chapters 1 to 16 hold 5 to 20 levels and the other 40 hold 20 each, 1000 in all.
            for (int i = 0; i < LevelsInChapter(chapter); ++i) chapters[chapter - 1].push_back(maker.Next());
        }
        WriteText(options.output / fmt::format("LevelsConfig_{}.txt", language.suffix),
                  FormatLevelSet(chapters, stock.language, options.version, options.date));
        WriteText(options.output / fmt::format("VocabularyConfig_{}.txt", language.suffix),
                  FormatVocabulary(maker.Vocabulary()));
    }
    WriteText(options.output / "PlayersStatsConfig.txt", FormatStatistics(sets));
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Makes Quillvane's level sets, vocabularies and statistics table.");
    // Affects only options added after it, so it has to come first for the help to show their
    // defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("--lists", options.lists, "Folder of the allow and deny lists");
    app.add_option("--share", options.share, "Where the dictionaries are installed");
    app.add_option("--output", options.output, "Folder to write to");
    app.add_option("--seed", options.seed, "The same seed and lists give the same files");
    app.add_option("--set-version", options.version, "Version label of the sets");
    // Exactly one of the two must be given, so making files takes an explicit date.
    auto* task = app.add_option_group("Task")->require_option(1);
    task->add_option("--date", options.date, "Make the files, labelled with this date");
    task->add_flag("--list-words", options.listWords, "Print the words allowed in grids, with their rarity");
    // The macro returns from main itself on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);

    if (options.listWords) {
        ListGridWords(options);
    } else {
        Generate(options);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "levelgen: {}\n", error.what());
    return 1;
}
