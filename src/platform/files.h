#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The file of that relative name below `folder`; none for a name that is empty or would lead outside.
std::optional<std::filesystem::path> PathBelow(const std::filesystem::path& folder, std::string_view name);

// None if there is no such file or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Replaces the file in one step, so that a crash leaves the old contents or the new. Only its owner
// can read it. Makes the folders on the way, and raises an error that names the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace qv
