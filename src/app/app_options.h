#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/scenes.h"
#include "engine/loop/engine.h"
#include "platform/platform_options.h"

namespace qv {

struct AppOptions {
    std::filesystem::path dataFolder;
    std::string language = "en";
    std::optional<Vec2> windowSize;
    PlatformKind platform = PlatformKind::Android;
    bool isTestMode = false;
    std::string serverUrl;  // empty: the embedded server
    std::filesystem::path remoteConfigFile;
    std::uint64_t seed = 1;

    // These are not on the command line; tests change them.
    std::filesystem::path assetFolder = DefaultAssetFolder();
    std::function<void(SceneTree&)> registerScenes = RegisterScenes;
    bool hasRivals = true;           // the embedded server fills its leaderboards
    bool hasQuickPasswords = false;  // it hashes passwords at the least cost
};

}  // namespace qv
