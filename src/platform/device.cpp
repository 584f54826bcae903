/*
 * Settles the facts about this installation once, in the constructor, and asks uname for the model
 * and system names on each call. The id lives in the data folder: one that is there and well
 * formed is kept, otherwise a new one is made and stored. Locale names, from the options or the
 * environment, go through one reduction to a bare language code.
 */
#include "platform/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/app_version.h"
#include "platform/data_files.h"
#include "platform/state_file.h"

namespace qv {

namespace {

constexpr std::string_view kIdFile = "device_id";
constexpr size_t kIdLength = 32;

// Not from the engine's generator: two installations that share a seed are still two devices.
std::string LoadOrMakeId(DataFiles& files) {
    // A missing file and a damaged one are treated alike: whatever is not exactly 32 lower-case
    // hex digits, even for a trailing line break, is replaced.
    std::string id = files.Read(kIdFile).value_or("");
    if (id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    id = NewInstallationId();
    files.Write(kIdFile, id);
    return id;
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

Device::Device(const PlatformOptions& options, DataFiles& files)
    : _languageCode(LanguageOfLocale(options.language)),
      _kind(options.kind),
      _id(LoadOrMakeId(files)),
      _appVersion(kAppVersion) {}

std::string Device::Model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string Device::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the underscore and gives "pt"; "C.UTF-8" gives "c" and so ends as
    // "en".
    std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

std::string UserLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (locale && *locale) return LanguageOfLocale(locale);
    }
    return "en";
}

}  // namespace qv
