/*
 * Flattens a JSON object into a map of texts, so that callers need not know the JSON types.
 */
#include "platform/remote_config_file.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace qv {

std::map<std::string, std::string> ReadRemoteConfigFile(const std::filesystem::path& file) {
    if (file.empty()) return {};
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read the remote configuration " + file.string());
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the error below.
    const auto object = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!object.is_object()) {
        throw std::runtime_error("the remote configuration " + file.string() + " is not a JSON object");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : object.items()) {
        // Dumping a text would keep its quotes; a number 5 becomes "5".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

}  // namespace qv
