#pragma once

#include <string>

#include "platform/platform_options.h"

namespace qv {

class DataFiles;

// What the device says about itself.
class Device {
public:
    Device(const PlatformOptions& options, DataFiles& files);

    // Lower case and without a region: "en", "ru", "uk".
    const std::string& LanguageCode() const { return _languageCode; }
    PlatformKind Kind() const { return _kind; }
    bool IsMobile() const { return _kind != PlatformKind::Desktop; }
    std::string Model() const;
    std::string OperatingSystem() const;

    // 32 hexadecimal digits that stay the same for as long as the data folder does.
    const std::string& Id() const { return _id; }

    // The name by which the stores know the game.
    static std::string AppIdentifier() { return "example.quillvane.game"; }

    const std::string& AppVersion() const { return _appVersion; }

    // Before start-up, this stands for an installed update.
    void SetAppVersion(std::string version) { _appVersion = std::move(version); }

private:
    std::string _languageCode;
    PlatformKind _kind;
    std::string _id;
    std::string _appVersion;
};

// "ru" for "ru_RU.UTF-8" or "ru-RU"; "en" for a locale that names no language.
std::string LanguageOfLocale(std::string_view locale);

// The language of the user's locale.
std::string UserLanguageCode();

}  // namespace qv
