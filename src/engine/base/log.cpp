/*
 * Sends each line to standard error through one shared logger, if it reaches the print level, and
 * then to the registered taps whatever its level. One mutex guards the logger, the level and the
 * tap list, and it stays locked while the listeners run, so a listener that logged would lock it
 * twice on one thread.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace qv::log {

namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %l: %v"); }

    std::mutex mutex;
    // This sink does no locking of its own and relies on `mutex`.
    spdlog::logger logger{"quillvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Level printLevel = Level::Info;
    std::vector<const Tap*> taps;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (level >= output.printLevel) output.logger.log(ToSpdlog(level), line);
    for (const Tap* tap : output.taps) tap->_listener(level, line);
}

void SetPrintLevel(Level level) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().printLevel = level;
}

Tap::Tap(std::function<void(Level, std::string_view)> listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().taps.push_back(this);
}

Tap::~Tap() {
    const std::scoped_lock lock(TheOutput().mutex);
    // Waits for a Write in progress, so a listener is not destroyed while it runs.
    std::erase(TheOutput().taps, this);
}

}  // namespace qv::log
