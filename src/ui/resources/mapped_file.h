#pragma once

#include <filesystem>

#include "core/resources/asset.h"

namespace qv {

// Maps a file into memory, so that only what is looked at is read. The bytes outlast the file's being
// deleted or replaced. Nothing if it cannot be opened. Safe on any thread.
std::optional<AssetBytes> MapFile(const std::filesystem::path& file, std::string name);

}  // namespace qv
