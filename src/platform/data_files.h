#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The files of the data folder, by relative name ("var/cache/results"). A name that would lead outside
// the folder raises. Safe from any thread, and it outlives the engine's workers.
class DataFiles {
public:
    enum class Mode {
        Working,
        Failing,  // as on a full disk: every write raises
        CutOff,   // as if the process had been killed: writes vanish without a word
    };

    // Makes the folder and locks it. Raises if it cannot be written or another instance holds the lock.
    explicit DataFiles(std::filesystem::path folder);
    DataFiles(const DataFiles&) = delete;
    DataFiles& operator=(const DataFiles&) = delete;
    ~DataFiles();

    std::filesystem::path PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;

    // Atomic, and readable by the owner only. Raises on failure.
    void Write(std::string_view name, std::string_view bytes);

    // Takes a file or a whole folder; one that is not there is no error. Raises on failure.
    void Delete(std::string_view name);

    // The key-value store and the log files follow the mode too.
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }

private:
    bool MayWrite(std::string_view name) const;

    std::filesystem::path _folder;
    int _lock = -1;
    std::atomic<Mode> _mode = Mode::Working;
};

}  // namespace qv
