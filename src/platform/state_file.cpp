/*
 * Reads and writes small JSON state files without throwing on bad content, and offers two helpers
 * for what goes into them.
 */
#include "platform/state_file.h"

#include <random>

#include "engine/base/log.h"
#include "platform/data_files.h"

namespace qv {

using nlohmann::json;

json ReadStateFile(const DataFiles& files, std::string_view name) {
    // With exceptions off, broken text gives a discarded value. The object test replaces that, and
    // also a valid array or number.
    json state = json::parse(files.Read(name).value_or(""), nullptr, false);
    return state.is_object() ? state : json::object();
}

bool WriteStateFile(DataFiles& files, std::string_view name, const json& state) {
    try {
        // Invalid UTF-8 is replaced, since the default handler would throw and nothing would be
        // saved.
        files.Write(name, state.dump(2, ' ', false, json::error_handler_t::replace));
        return true;
    } catch (const std::exception& error) {
        log::Warning("{} | not saved: {}", name, error.what());
        return false;
    }
}

std::map<std::string, std::string> TextsOf(const json& object) {
    std::map<std::string, std::string> texts;
    if (!object.is_object()) return texts;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) texts[key] = value;
    }
    return texts;
}

std::string NewInstallationId() {
    std::random_device entropy;
    // Zero padding keeps each 32-bit draw at eight digits.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace qv
