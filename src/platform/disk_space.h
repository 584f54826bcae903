#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace qv {

// The room that is left on the data folder's disk.
class DiskSpace {
public:
    explicit DiskSpace(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // 0 if the disk does not say.
    std::uint64_t FreeBytes() const;

    // Reports this figure from now on; none goes back to asking the disk.
    void SetFreeBytes(std::optional<std::uint64_t> bytes) { _pretended = bytes; }

private:
    std::filesystem::path _folder;
    std::optional<std::uint64_t> _pretended;
};

}  // namespace qv
