#pragma once

#include <memory>

#include "app/app_options.h"

namespace qv {

class Platform;

namespace backend {
class Server;
}

enum class AppHost {
    Window,  // a player's run: sound, and the desktop's browser and alerts
    Driver,  // a repeatable run that keeps a journal and touches only the data folder
};

// One run of the game: the embedded server, the engine and the platform. Destroying it quits in order.
class App {
public:
    // Raises an error, worded for the player, if the game could not run with these options. A host
    // calls it before opening a window that it would have to close again.
    static void Check(const AppOptions& options);

    // The clock must outlive the app.
    App(AppOptions options, AppHost host, const Clock& clock);
    ~App();

    // Loads the first scene. No game code has run until then, so the platform can still be arranged.
    void Start();
    bool IsStarted() const { return _isStarted; }

    Engine& GetEngine() { return *_engine; }
    Platform& GetPlatform() { return *_platform; }

    // Null when the remote ends are elsewhere, or it could not start.
    backend::Server* EmbeddedServer() { return _server.get(); }

private:
    AppOptions _options;
    bool _isStarted = false;

    // In this order, because the scene's last hooks still save and send.
    std::unique_ptr<backend::Server> _server;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<Engine> _engine;
};

}  // namespace qv
