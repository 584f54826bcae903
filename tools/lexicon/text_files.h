#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv::lexicon {

using WordSet = std::set<std::string, std::less<>>;

// All three throw when the file cannot be read or written.
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, std::string_view text);
// A hand-kept list: lower-case words separated by spaces or lines, with '#' comment lines.
WordSet ReadWordList(const std::filesystem::path& path);

// The non-empty pieces between separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace qv::lexicon
