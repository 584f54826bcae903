/*
 * Gives access to the files of one folder, which it holds locked from construction to destruction.
 * Names become paths through PathOf, which refuses those that lead outside. Write and Delete first
 * ask MayWrite, which lets the mode drop or fail them; reading takes no notice of the mode.
 */
#include "platform/data_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files.h"

namespace qv {

namespace fs = std::filesystem;

DataFiles::DataFiles(fs::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    // True only if a folder was made, so the permissions of one that already existed are left
    // alone.
    if (fs::create_directories(_folder, error)) fs::permissions(_folder, fs::perms::owner_all, error);
    if (!error) {
        // Checked apart from the open, which could succeed on an existing lock file in a folder
        // that takes no new files.
        if (access(_folder.c_str(), W_OK) == 0) {
            _lock = open((_folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        }
        // Whether access or open failed, _lock is still negative and errno has the reason.
        if (_lock < 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::system_error(error, "cannot write to the data folder " + _folder.string());

    // The system lets go of the lock however the process ends.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // Closed by hand, as the destructor does not run when the constructor raises.
        close(_lock);
        throw std::runtime_error("another instance is using the data folder " + _folder.string());
    }
}

DataFiles::~DataFiles() {
    close(_lock);
}

fs::path DataFiles::PathOf(std::string_view name) const {
    if (auto path = PathBelow(_folder, name)) return std::move(*path);
    throw std::invalid_argument(fmt::format("'{}' is not a name inside the data folder", name));
}

bool DataFiles::Exists(std::string_view name) const {
    // A failed look-up counts as not there, but a name outside the folder still raises.
    std::error_code ignored;
    return fs::exists(PathOf(name), ignored);
}

std::optional<std::string> DataFiles::Read(std::string_view name) const {
    return ReadFile(PathOf(name));
}

void DataFiles::Write(std::string_view name, std::string_view bytes) {
    if (MayWrite(name)) WriteFileAtomically(PathOf(name), bytes);
}

void DataFiles::Delete(std::string_view name) {
    if (MayWrite(name)) fs::remove_all(PathOf(name));
}

// False tells the caller to skip the write silently, as in CutOff; Failing raises the error of a
// full disk instead.
bool DataFiles::MayWrite(std::string_view name) const {
    if (_mode == Mode::Failing) {
        throw std::system_error(ENOSPC, std::generic_category(), "cannot write " + PathOf(name).string());
    }
    return _mode == Mode::Working;
}

}  // namespace qv
