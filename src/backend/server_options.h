#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qv::backend {

// Milliseconds since 1970-01-01 00:00 UTC.
using UnixMs = std::int64_t;

UnixMs SystemTime();

// The baked assets, beside the running executable.
std::filesystem::path AssetFolder();

// The two report keys that the game's config/net.json holds; none if the text is not such a file.
std::vector<std::string> ApiKeysOf(const std::string& netJson);

struct ServerOptions {
    // Made when missing; holds server.db.
    std::filesystem::path dataFolder;
    // 0 picks a free one.
    int port = 0;
    std::filesystem::path contentFolder = AssetFolder() / "bundles";
    // The values of "x-api-key" with which feedback and purchase reports are accepted.
    std::vector<std::string> apiKeys;
    // Called on the server's threads.
    std::function<UnixMs()> clock = SystemTime;
    // Fills the leaderboards with simulated players.
    bool hasRivals = false;
    // Chooses the rivals. A data folder keeps the seed it was first opened with.
    std::uint64_t seed = 0;
    // log2 of scrypt's N for new passwords. Tests pass 1 to make signing in instant.
    int scryptCost = 14;
    std::chrono::milliseconds tokenLifetime = std::chrono::days(7);
};

}  // namespace qv::backend
