#pragma once

#include <filesystem>
#include <string>

namespace qv {

enum class PlatformKind { Android, Ios, Desktop };

struct PlatformOptions {
    std::filesystem::path dataFolder;
    std::string language = "en";
    PlatformKind kind = PlatformKind::Android;
    bool isTestMode = false;
    std::string serverUrl;                   // the base address of every remote end, with no closing slash
    std::filesystem::path remoteConfigFile;  // empty: there are no remote values
    bool hasWindow = false;                  // without one, nothing is opened or shown on the desktop
    bool keepsJournal = false;
};

}  // namespace qv
