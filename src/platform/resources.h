#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The files built into the app, by their name below the asset folder ("config/hints.json"). A name
// that would lead outside the folder finds nothing. Safe from any thread, and it outlives the
// engine's workers.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::optional<std::filesystem::path> Find(std::string_view name) const;
    bool Exists(std::string_view name) const { return Find(name).has_value(); }
    std::optional<std::string> TryRead(std::string_view name) const;

    // Raises an error that names a missing resource.
    std::string Read(std::string_view name) const;

    // The full names of the files directly in that folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    // From now on that resource is missing.
    void Hide(std::string name);

private:
    std::filesystem::path _folder;
    mutable std::mutex _mutex;
    std::set<std::string, std::less<>> _hidden;
};

}  // namespace qv
