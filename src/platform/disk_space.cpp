/*
 * Gives the bytes that an unprivileged process may still use, or the figure set in their place.
 */
#include "platform/disk_space.h"

namespace qv {

std::uint64_t DiskSpace::FreeBytes() const {
    if (_pretended) return *_pretended;
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(_folder, error);
    return error ? 0 : space.available;
}

}  // namespace qv
