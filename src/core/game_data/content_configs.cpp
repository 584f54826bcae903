/*
 * Converts parsed level set and vocabulary files into the models that the game plays from. Texts
 * are moved out of the parsed file, which lives only as long as the Read call, and so are the
 * vocabulary's words.
 */
#include "core/game_data/content_configs.h"

#include "core/content/level_set_file.h"
#include "core/content/vocabulary_file.h"

namespace qv {

namespace {

// Empties the source's texts as it goes, so a source word can be taken only once.
WordModel TakeWord(content::GridWord& source) {
    WordModel word{.word = std::move(source.text)};
    word.map.reserve(source.cells.size());
    for (content::GridCell& cell : source.cells) {
        word.map.push_back({.letter = std::move(cell.letter), .x = cell.x, .y = cell.y});
    }
    return word;
}

CrosswordModel TakeCrossword(content::LevelEntry& source) {
    CrosswordModel crossword{
        .level = source.id, .chars = std::move(source.wheel), .width = source.width, .height = source.height};
    crossword.words.reserve(source.words.size());
    for (content::GridWord& word : source.words) crossword.words.push_back(TakeWord(word));
    return crossword;
}

}  // namespace

LevelsConfig LevelsConfig::Read(std::string_view fileName, std::string_view text) {
    content::LevelSetFile file = content::ReadLevelSet(fileName, text);
    // Any language name but exactly "Russian" counts as English.
    LevelsConfig config{
        .date = std::move(file.date),
        .version = std::move(file.version),
        .language = file.language == "Russian" ? SystemLanguage::Russian : SystemLanguage::English,
    };
    for (content::ChapterEntry& source : file.chapters) {
        // The reference holds only until the next emplace_back, which may move the vector's
        // elements; the chapter is therefore filled before the next one is added.
        ChapterModel& chapter = config.settings.emplace_back(ChapterModel{.level = source.id});
        for (content::LevelEntry& level : source.levels) chapter.tasks.push_back(TakeCrossword(level));
    }
    return config;
}

VocabularyConfig VocabularyConfig::Read(std::string_view fileName, std::string_view text) {
    content::VocabularyFile file = content::ReadVocabulary(fileName, text);
    return {.settings = {.rewardPerWord = file.rewardPerWord, .words = std::move(file.words)}};
}

}  // namespace qv
