/*
 * Reads JSON config files from the assets and holds the parts of remote settings that do not
 * depend on the model type. Required files let errors through to the caller, while feature files
 * turn them into a log line and a false result.
 */
#include "core/config/base_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "platform/platform.h"
#include "platform/resources.h"

namespace qv {

namespace {

bool IsListedAsIgnoringRemote(std::string_view fileName) {
    const auto names = LoadConfigFile<std::vector<std::string>>("ignore_remote");
    return std::ranges::find(names, fileName) != names.end();
}

}  // namespace

void detail::ReadConfigFile(std::string_view name, const std::function<void(Archive&)>& transfer) {
    const std::string path = fmt::format("config/{}.json", name);
    try {
        codec::detail::Read(codec::Format::Json, Platform::Current().GetResources().Read(path), transfer);
    } catch (const RecordError& error) {
        // Puts the path in front, since the parser's message alone need not say which file was
        // wrong.
        throw RecordError(fmt::format("{}: {}", path, error.what()));
    }
}

bool detail::TryReadFeatureFile(std::string_view name, const std::function<void(Archive&)>& transfer) {
    try {
        ReadConfigFile(name, transfer);
        return true;
    } catch (const std::runtime_error& error) {  // a file that is missing too
        log::Error("FeatureSettingsConfig | the feature is off | {}", error.what());
        return false;
    }
}

// The list is read only in test mode, because the second operand is skipped otherwise.
RemoteConfigBase::RemoteConfigBase(std::string_view fileName)
    : _fileName(fileName),
      _ignoreRemote(Platform::Current().IsTestMode() && IsListedAsIgnoringRemote(fileName)) {}

void RemoteConfigBase::LogUnusable() const {
    log::Warning("RemoteConfig | {} | the remote value is not usable; the shipped settings stay", _fileName);
}

// Accepts a whole decimal int with blanks around it and one leading plus: " +12 " gives 12. Empty
// text, 12.5 and values outside int give nothing.
std::optional<int> RemoteConfigBase::ParseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars takes no plus sign, so it is removed here; in "+-5" it stays, which makes the
    // text fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace qv
