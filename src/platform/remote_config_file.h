#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace qv {

// Reads a JSON object of remote key to value. A value that is not a text stands for its JSON text. An
// empty path gives no values; a file that is missing or malformed raises an error that names it.
std::map<std::string, std::string> ReadRemoteConfigFile(const std::filesystem::path& file);

}  // namespace qv
