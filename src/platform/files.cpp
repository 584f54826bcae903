/*
 * Checks relative names and reads and replaces whole files. Reading and name checks report failure
 * as an empty optional, while writing raises an error. A write goes to a draft beside the target,
 * which takes the target's name only once its bytes are on the disk.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace qv {

namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A call broken off by a signal is repeated, and a short write goes on from the first byte
        // not yet written.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<fs::path> PathBelow(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    if (name.empty() || name.find('\0') != std::string_view::npos || relative.is_absolute()) return {};
    // Even "a/../b", which would stay inside, is refused.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return {};
    // Names such as "." and "./" mean the folder itself, not a file in it.
    if (relative.lexically_normal() == ".") return {};
    return folder / relative;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return {};
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken gives none, while an empty file gives an empty
    // string.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    // The draft shares the target's folder because rename cannot move a file between file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    const bool isWritten = descriptor >= 0 && WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0 &&
                           rename(draft.c_str(), file.c_str()) == 0;
    // Saved before close and unlink, which may overwrite errno.
    const int reason = errno;
    if (descriptor >= 0) close(descriptor);
    if (isWritten) return;
    if (descriptor >= 0) unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
}

}  // namespace qv
