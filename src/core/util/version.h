#pragma once

#include <optional>
#include <string_view>

namespace qv {

// -1, 0 or 1; nothing unless both are two to four numbers joined by dots. 1.2 is lower than 1.2.0.
std::optional<int> CompareVersions(std::string_view first, std::string_view second);

}  // namespace qv
