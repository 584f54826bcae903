/*
 * Appends timestamped lines to a file that is opened and closed for each one, and does so only
 * while the data files are in working mode.
 */
#include "platform/log_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

#include "engine/loop/engine.h"
#include "platform/data_files.h"
#include "platform/local_time.h"

namespace qv {

namespace fs = std::filesystem;

LogFile::LogFile(DataFiles& files, std::string_view name, std::uint64_t byteLimit)
    : _files(files), _path(files.PathOf(name)), _byteLimit(byteLimit) {}

void LogFile::Append(std::string_view line) {
    if (_files.GetMode() != DataFiles::Mode::Working) return;
    const CivilTime now = LocalFromUnix(Engine::Current().GetClock().UnixMillis() / 1000);
    std::string text = fmt::format("{} {}", FormatCivilTime(now), line);
    // Keeps each entry on one line.
    std::ranges::replace(text, '\n', ' ');
    text += '\n';

    std::error_code error;
    const auto size = fs::file_size(_path, error);
    // The size is unusable after an error, which normally means there is no file yet, so its
    // folder is made instead.
    if (error) {
        fs::create_directories(_path.parent_path(), error);
    } else if (size + text.size() > _byteLimit) {
        fs::rename(_path, _path.string() + ".1", error);
    }
    const int descriptor = open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return;
    std::ignore = write(descriptor, text.data(), text.size());
    close(descriptor);
}

}  // namespace qv
