/*
 * Keeps one language's entries in a map by word and composes the text of a page from them.
 * GetWordDefinition formats a single entry, and GetFinalWordDefinition joins to it the texts of
 * the entries it refers to.
 */
#include "features/dictionary/game_dictionary.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/util/string_util.h"
#include "engine/base/utf8.h"

namespace qv::dictionary {

GameDictionaryConfig::GameDictionaryConfig(GameDictionaryModel settings) {
    _entries.reserve(settings.entries.size());
    for (WordDefinitionModel& entry : settings.entries) {
        // The key is a copy, since the entry that holds the word is moved into the map as well.
        std::string word = entry.word;
        _entries.try_emplace(std::move(word), std::move(entry));
    }
}

GameDictionaryConfig GameDictionaryConfig::Read(std::string_view fileName, std::string_view text) {
    return GameDictionaryConfig(content::ReadDefinitions(fileName, text));
}

std::optional<std::string> GameDictionaryConfig::GetWordDefinition(const std::string& word) const {
    const auto entry = _entries.find(word);
    if (entry == _entries.end()) return std::nullopt;

    std::vector<WordMeaningModel> meanings = entry->second.meanings;
    // A stable sort groups the meanings by part of speech and keeps the file's order within each
    // group.
    std::ranges::stable_sort(meanings, {}, &WordMeaningModel::partOfSpeech);
    std::string text = StringUtil::WrapTag(unicode::ToUpper(word), "b") + "\n\n";
    int number = 0;
    for (const WordMeaningModel& meaning : meanings)
        text += fmt::format("{}. {} {}\n\n", ++number, meaning.partOfSpeech, meaning.definition);
    return text;
}

KeyValueString GameDictionaryConfig::GetFinalWordDefinition(const std::string& word) const {
    std::optional<std::string> text = GetWordDefinition(word);
    if (!text) return {word, "..."};
    // References are followed one step only, so two words that name each other cause no loop.
    for (const std::string& reference : _entries.at(word).references)
        *text += GetWordDefinition(reference).value_or("");
    return {word, std::move(*text)};
}

}  // namespace qv::dictionary
