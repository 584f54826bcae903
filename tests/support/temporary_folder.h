/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with its
 * contents; copying is barred, as two owners would delete one folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv::test {

// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "quillvane-test-XXXXXX";
        // mkdtemp writes the final name over the X's in place.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace qv::test
