/*
 * Looks up files below one folder and treats hidden names as if they were not there. Reading and
 * listing both go through Find, so its rules on outside paths, hidden names and non-files hold for
 * them too.
 */
#include "platform/resources.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/files.h"

namespace qv {

namespace fs = std::filesystem;

std::optional<fs::path> Resources::Find(std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    // Takes the file system's error, so a path that cannot be examined counts as missing instead
    // of raising.
    std::error_code ignored;
    auto path = PathBelow(_folder, name);
    if (!path || _hidden.contains(name) || !fs::is_regular_file(*path, ignored)) return {};
    return path;
}

std::optional<std::string> Resources::TryRead(std::string_view name) const {
    const auto path = Find(name);
    return path ? ReadFile(*path) : std::nullopt;
}

std::string Resources::Read(std::string_view name) const {
    if (auto bytes = TryRead(name)) return std::move(*bytes);
    throw std::runtime_error(fmt::format("missing resource '{}'", name));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto path = PathBelow(_folder, folder);
    if (!path) return names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(*path, ignored)) {
        std::string name = fs::path(folder) / entry.path().filename();
        // Exists locks the mutex, which is not recursive, so List must not hold it here.
        if (Exists(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

void Resources::Hide(std::string name) {
    const std::scoped_lock lock(_mutex);
    _hidden.insert(std::move(name));
}

}  // namespace qv
