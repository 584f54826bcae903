#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace qv {

class DataFiles;

// A readable file in the data folder to which a facility adds lines, each behind the local time. At
// its limit it becomes NAME.1, in place of the one before. A line that cannot be written is dropped.
class LogFile {
public:
    static constexpr std::uint64_t kDefaultLimit = 256 * 1024;

    LogFile(DataFiles& files, std::string_view name, std::uint64_t byteLimit = kDefaultLimit);

    void Append(std::string_view line);

private:
    DataFiles& _files;
    std::filesystem::path _path;
    std::uint64_t _byteLimit;
};

}  // namespace qv
