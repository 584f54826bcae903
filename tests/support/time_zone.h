#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qv::test {

// Puts the process in a time zone for as long as it exists.
class TimeZone {
public:
    explicit TimeZone(const char* name) {
        if (const char* before = std::getenv("TZ")) _before = before;
        Set(name);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ"); }

    void Set(const char* name) { setenv("TZ", name, 1); }

private:
    std::optional<std::string> _before;
};

}  // namespace qv::test
