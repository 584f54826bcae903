/*
 * Maps a regular file read-only and ties the mapping to a shared keeper, which unmaps it when the
 * last copy goes.
 */
#include "ui/resources/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

std::optional<AssetBytes> MapFile(const std::filesystem::path& file, std::string name) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    const bool isFile = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const auto size = static_cast<std::size_t>(status.st_size);
    // mmap refuses a length of 0, so an empty file skips it and later gives empty bytes without a
    // keeper.
    void* start = isFile && size > 0 ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0) : nullptr;
    // A mapping stays valid after its descriptor is closed.
    close(descriptor);

    if (!isFile || start == MAP_FAILED) return std::nullopt;
    if (size == 0) return AssetBytes{.name = std::move(name)};
    return AssetBytes{.name = std::move(name),
                      .view = {static_cast<const char*>(start), size},
                      .keeper = std::shared_ptr<void>(start, [size](void* mapped) { munmap(mapped, size); })};
}

}  // namespace qv
