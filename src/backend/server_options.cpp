/*
 * Supplies the defaults of the server's options from the system clock and the game's installed
 * files.
 */
#include "backend/server_options.h"

#include <nlohmann/json.hpp>

namespace qv::backend {

UnixMs SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::filesystem::path AssetFolder() {
    std::error_code ignored;
    // If the link cannot be read, the path is empty and this becomes "assets" under the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

std::vector<std::string> ApiKeysOf(const std::string& netJson) {
    // With exceptions off, malformed text gives a discarded value, which is not an object.
    const auto config = nlohmann::json::parse(netJson, nullptr, false);
    if (!config.is_object()) return {};
    const auto key = [&config](const char* name) {
        const auto found = config.find(name);
        return found != config.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    // A missing or mistyped key becomes an empty string, so an object always yields two entries.
    return {key("devApiKey"), key("prodApiKey")};
}

}  // namespace qv::backend
