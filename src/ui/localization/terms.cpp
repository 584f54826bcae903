/*
 * Loads the term table of one language and turns terms into text. Translate looks up the entry,
 * Fill walks through its placeholders and Resolve picks a parameter's value or the word form for
 * its number. SetLanguage swaps the table before it fires OnChanged, because listeners translate
 * again at once. Languages pass through Supported before they are stored by the constructor;
 * SetLanguage stores what it is given.
 */
#include "ui/localization/terms.h"

#include <algorithm>
#include <ranges>

#include "core/records/record_codec.h"
#include "engine/base/log.h"
#include "engine/loop/app_local.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace qv {

namespace {

// Returns the index of a word form: 0 or 1 outside Russian, 0 to 2 in Russian. Text without digits
// counts as 0.
std::size_t PluralForm(SystemLanguage language, std::string_view number) {
    unsigned long long count = 0;
    // Only the digits count, so that "3 860" and "+2" agree with their nouns too.
    for (const char digit : number) {
        if (digit >= '0' && digit <= '9') count = count * 10 + (digit - '0');
    }
    if (language != SystemLanguage::Russian) return count == 1 ? 0 : 1;
    // The teens come first, since their last digit would mislead: 12 and 112 take form 2, while 21
    // takes form 0 and 22 form 1.
    if (count % 100 >= 11 && count % 100 <= 14) return 2;
    if (count % 10 == 1) return 0;
    return count % 10 >= 2 && count % 10 <= 4 ? 1 : 2;
}

// `placeholder` is what stands between the brackets.
std::optional<std::string> Resolve(std::string_view placeholder, const TextParams& params,
                                   SystemLanguage language) {
    std::vector<std::string_view> parts;
    for (const auto part : std::views::split(placeholder, '|')) parts.emplace_back(part.begin(), part.end());
    if (parts.empty()) return std::nullopt;

    const auto param = std::ranges::find(params, parts[0], &KeyValueString::key);
    if (param == params.end()) return std::nullopt;
    if (parts.size() == 1) return param->value;
    // Index 0 is the key, so forms start at 1: "VALUE|coin|coins" with 5 in English gives 1 + 1 =
    // 2, "coins". The minimum falls back to the last form when a translation lists too few.
    return std::string(parts[std::min(1 + PluralForm(language, param->value), parts.size() - 1)]);
}

}  // namespace

// Load reads _language, so that member must stay declared before _table.
Terms::Terms() : _language(Supported(DeviceLanguage())), _table(Load(_language)) {}

Terms& Terms::Current() {
    return AppLocal<Terms>();
}

SystemLanguage Terms::Supported(SystemLanguage language) {
    using enum SystemLanguage;
    return language == Belarusian || language == Russian || language == Ukrainian ? Russian : English;
}

SystemLanguage Terms::DeviceLanguage() {
    const std::string& code = Platform::Current().GetDevice().LanguageCode();
    if (code == "be") return SystemLanguage::Belarusian;
    if (code == "uk") return SystemLanguage::Ukrainian;
    return code == "ru" ? SystemLanguage::Russian : SystemLanguage::English;
}

Terms::Table Terms::Load(SystemLanguage language) {
    const Resources& resources = Platform::Current().GetResources();
    Table table;
    for (const std::string& file :
         resources.List(language == SystemLanguage::Russian ? "locale/ru" : "locale/en")) {
        // merge keeps entries that are already there, so for a key found in two files the one
        // listed first wins.
        log::Catching(file,
                      [&] { table.merge(codec::Decode<Table>(codec::Format::Json, resources.Read(file))); });
    }
    // The language check also ends the recursion when the English table is empty.
    if (table.empty() && language != SystemLanguage::English) return Load(SystemLanguage::English);
    return table;
}

void Terms::SetLanguage(SystemLanguage language) {
    // Setting the language already in use neither reloads the table nor fires the signal.
    if (std::exchange(_language, language) == language) return;
    _table = Load(language);
    OnChanged.Invoke();
}

std::string Terms::Translate(const std::string& term, const TextParams& params) const {
    if (const auto entry = _table.find(term); entry != _table.end()) return Fill(entry->second, params);
    if (!term.empty()) log::Error("Terms | missing term: {}", term);
    return {};
}

std::string Terms::Fill(const std::string& text, const TextParams& params) const {
    std::string filled;
    std::string_view rest = text;
    while (true) {
        const std::size_t open = rest.find("{[");
        // If there is no opening bracket, open is npos and this search fails too, so one check
        // covers both.
        const std::size_t close = rest.find("]}", open);
        if (close == rest.npos) return filled.append(rest);
        const auto value = Resolve(rest.substr(open + 2, close - open - 2), params, _language);
        // An unresolved placeholder is copied with its brackets.
        filled += value ? std::string(rest.substr(0, open)) + *value : std::string(rest.substr(0, close + 2));
        // Moves past the placeholder, so brackets inside an inserted value are not filled again.
        rest.remove_prefix(close + 2);
    }
}

}  // namespace qv
