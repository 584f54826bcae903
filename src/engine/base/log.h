#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The log goes to standard error. Safe from any thread.
namespace qv::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

// Lines below this level are not printed; a Tap still sees them.
void SetPrintLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line while it exists, on the thread that wrote it. The listener must not log.
class Tap {
public:
    explicit Tap(std::function<void(Level, std::string_view)> listener);
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;
    ~Tap();

private:
    friend void Write(Level, std::string_view);
    std::function<void(Level, std::string_view)> _listener;
};

// Runs `step`; an error that it raises is logged under `where` and goes no further.
template <class F>
bool Catching(std::string_view where, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Error("{} | unhandled error: {}", where, error.what());
        return false;
    }
}

}  // namespace qv::log
