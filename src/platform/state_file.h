#pragma once

#include <nlohmann/json.hpp>

namespace qv {

class DataFiles;

// The JSON file in which a facility keeps its state. One that is missing or damaged reads as an empty
// object. A write that fails is a warning: the facility goes on from memory.
nlohmann::json ReadStateFile(const DataFiles& files, std::string_view name);
bool WriteStateFile(DataFiles& files, std::string_view name, const nlohmann::json& state);

// The entries of an object whose values are texts.
std::map<std::string, std::string> TextsOf(const nlohmann::json& object);

// 32 hexadecimal digits that differ between installations, whatever the engine's seed.
std::string NewInstallationId();

}  // namespace qv
