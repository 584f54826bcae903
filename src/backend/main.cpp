/*
 * Runs the server as a command-line program until SIGINT or SIGTERM. The options are parsed first,
 * then the clock and the report keys are filled in where needed, and only then is the server
 * built. Failures travel up as exceptions to main, which turns them into a message and an exit
 * code: 2 for a misused command line, 1 for other failures, 0 after a signal.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <fstream>

#include "backend/server.h"

namespace {

using namespace qv::backend;

// A clock that runs on from a local time such as 2026-12-17T10:00:00.
std::function<UnixMs()> ClockFrom(const std::string& localTime) {
    std::tm fields{.tm_isdst = -1};
    const char* rest = strptime(localTime.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    // Kept because mktime normalises the fields: 2026-02-31 parses, but comes back as 3 March, and
    // 3 != 31 refuses it.
    const int day = fields.tm_mday;
    const std::time_t start = std::mktime(&fields);
    if (!rest || *rest != '\0' || start < 0 || fields.tm_mday != day) {
        throw std::runtime_error("--now takes a local time such as 2026-12-17T10:00:00");
    }
    // The offset is fixed once, so the clock starts at the given time and then advances at the
    // system's pace.
    return [offset = UnixMs{start} * 1000 - SystemTime()] { return SystemTime() + offset; };
}

// The keys that the game beside this program sends.
std::vector<std::string> ConfiguredApiKeys() {
    std::ifstream file(AssetFolder() / "config/net.json");
    std::vector<std::string> keys = ApiKeysOf({std::istreambuf_iterator<char>(file), {}});
    if (keys.empty()) {
        fmt::print(stderr, "quillvane-server: no --api-key and no config/net.json, so reports are refused\n");
    }
    return keys;
}

void ServeUntilSignalled(ServerOptions options) {
    // Blocked before the server's threads exist, so that they inherit the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server server(std::move(options));
    fmt::print("listening on {}\n", server.Url());
    // Stdout is buffered in full when it is a pipe, and a parent waiting for the address would see
    // nothing while sigwait blocks.
    std::fflush(stdout);
    int received = 0;
    // The signals stay blocked after this returns, so a second Ctrl-C cannot cut short the
    // server's destructor.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    std::string now;
    CLI::App app("Quillvane's remote ends, on loopback.", "quillvane-server");
    app.add_option("--data-dir", options.dataFolder, "Where accounts, results and reports are kept")
        ->required();
    app.add_option("--port", options.port, "0, the default, picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--now", now, "Starts the clock at a local time, such as 2026-12-17T10:00:00");
    app.add_option("--content-dir", options.contentFolder, "The bundles to serve; by default the game's own");
    app.add_option("--api-key", options.apiKeys, "Accepted for reports; by default the game's own")
        ->envname("QUILLVANE_API_KEY");
    try {
        app.parse(argc, argv);
        if (!now.empty()) options.clock = ClockFrom(now);
        if (options.apiKeys.empty()) options.apiKeys = ConfiguredApiKeys();
        ServeUntilSignalled(std::move(options));
    } catch (const CLI::Success& help) {
        // CLI11 throws its help as a Success, which is itself a ParseError, so this handler has to
        // come first.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        // A misused command line, as the game and the driver tell it apart from a failure.
        fmt::print(stderr, "quillvane-server: {} (see --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillvane-server: {}\n", error.what());
        return 1;
    }
}
