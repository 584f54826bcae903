/*
 * Checks that a run is possible, then puts the game together from its options: the embedded server
 * if no server address is given, the engine, and the platform, which is told the address to use.
 * The constructor checks and builds; Start then registers the scenes and loads the first. Missing
 * asset folders stop the app, while an embedded server that cannot start does not. The engine and
 * the embedded server read the time from the one clock that the caller owns.
 */
#include "app/app.h"

#include "backend/server.h"
#include "backend/storage/database.h"
#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"
#include "platform/data_files.h"
#include "platform/platform.h"
#include "platform/remote_config_file.h"
#include "platform/resources.h"

namespace qv {

namespace {

// Has to be among the names that registerScenes registers, since Start loads it right after that
// call.
constexpr const char* kFirstScene = "Bootstrap";

// A file that cannot be read leaves the server without keys: the game reads it too as it starts, and stops
// there with the file's name.
std::vector<std::string> ApiKeys(const std::filesystem::path& assetFolder) {
    return backend::ApiKeysOf(Resources(assetFolder).TryRead("config/net.json").value_or(""));
}

backend::ServerOptions EmbeddedServerOptions(const AppOptions& options, const Clock& clock) {
    // The server has a folder of its own inside the data folder, so setting a corrupt database
    // aside leaves the game's own saves in place.
    backend::ServerOptions server{
        .dataFolder = options.dataFolder / "server",
        .contentFolder = options.assetFolder / "bundles",
        .apiKeys = ApiKeys(options.assetFolder),
        .clock = [&clock] { return clock.UnixMillis(); },
        .hasRivals = options.hasRivals,
        .seed = options.seed,
    };
    if (options.hasQuickPasswords) server.scryptCost = 1;
    return server;
}

// The game signs up again with the account that it has, so only past results go with a corrupt database.
std::unique_ptr<backend::Server> StartServer(const backend::ServerOptions& options) {
    try {
        return std::make_unique<backend::Server>(options);
    } catch (const backend::CorruptDatabase& error) {
        log::Error("App | setting the server's corrupt database aside | {}", error.what());
        // "save/server" moves to "save/server.corrupt". The older copy goes first, because a
        // folder cannot be renamed onto one that holds files; so only the latest corrupt database
        // is kept.
        const std::filesystem::path aside = options.dataFolder.string() + ".corrupt";
        remove_all(aside);
        rename(options.dataFolder, aside);
        return std::make_unique<backend::Server>(options);
    }
}

// One that cannot start, as on a full disk, is to the game like any server that is down.
std::unique_ptr<backend::Server> TryStartServer(const backend::ServerOptions& options) {
    try {
        return StartServer(options);
    } catch (const std::runtime_error& error) {
        // Failures of remove_all and rename end here too, since a filesystem_error is a
        // runtime_error.
        log::Error("App | going on without the embedded server | {}", error.what());
        return nullptr;
    }
}

}  // namespace

void App::Check(const AppOptions& options) {
    std::error_code ignored;
    for (const char* name : {"config", "content", "fonts", "locale", "pictures", "sounds", "sprites"}) {
        const std::filesystem::path folder = options.assetFolder / name;
        // With the error code, a folder that cannot be examined counts as missing and gets the
        // message below.
        if (!is_directory(folder, ignored))
            throw std::runtime_error("the game's assets are missing: there is no " + folder.string());
    }
    ReadRemoteConfigFile(options.remoteConfigFile);
    const DataFiles trial(options.dataFolder);
}

App::App(AppOptions options, AppHost host, const Clock& clock) : _options(std::move(options)) {
    Check(_options);
    if (_options.serverUrl.empty()) _server = TryStartServer(EmbeddedServerOptions(_options, clock));

    const bool isDriven = host == AppHost::Driver;
    _engine = std::make_unique<Engine>(EngineOptions{
        .clock = &clock,
        .seed = _options.seed,
        .isRepeatable = isDriven,
        .hasAudioDevice = !isDriven,
        .windowSize = _options.windowSize.value_or(EngineOptions{}.windowSize),
        .assetFolder = _options.assetFolder,
    });
    // If the embedded server could not start, the address passed on is the empty one from the
    // options.
    _platform = std::make_unique<Platform>(PlatformOptions{
        .dataFolder = _options.dataFolder,
        .language = _options.language,
        .kind = _options.platform,
        .isTestMode = _options.isTestMode,
        .serverUrl = _server ? _server->Url() : _options.serverUrl,
        .remoteConfigFile = _options.remoteConfigFile,
        .hasWindow = !isDriven,
        .keepsJournal = isDriven,
    });
}

// Defined here, where Platform and Server are complete types, as their unique_ptr members need.
App::~App() = default;

void App::Start() {
    _isStarted = true;
    _options.registerScenes(_engine->Scene());
    _engine->Scene().Load(kFirstScene);
}

}  // namespace qv
