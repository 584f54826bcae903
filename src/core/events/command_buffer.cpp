/*
 * A routine takes commands from a locked queue one at a time and polls a flag until each has
 * completed. Schedule only fills the queue; Run starts the routine, and Stop ends it by changing
 * the number that the routine compares with its own.
 */
#include "core/events/command_buffer.h"

#include "engine/base/log.h"

namespace qv {

void CommandBuffer::Schedule(CommandPtr command, bool force) {
    const std::scoped_lock lock(_mutex);
    // Forced commands stack up: A, then B, run as B, A.
    _queue.insert(force && _isRunning ? _queue.begin() : _queue.end(), std::move(command));
}

void CommandBuffer::Run() {
    if (!_isRunning.exchange(true)) StartRoutineOn(*this, Execute(_run));
}

void CommandBuffer::Stop() {
    if (!_isRunning.exchange(false)) return;
    // _isRunning alone could not end the old loop, since a Run right after Stop sets it again. A
    // loop started with 0 now sees 1 and quits, while the new loop holds 1.
    ++_run;
    Reset();
}

void CommandBuffer::Reset() {
    OnCompleteMainThread = nullptr;
    const std::scoped_lock lock(_mutex);
    _queue.clear();
}

Routine CommandBuffer::Execute(int run) {
    // A command may stop the buffer, or destroy it.
    const auto isCurrent = [this, run, self = GetLifetime()] { return self.IsAlive() && run == _run; };
    while (isCurrent()) {
        const std::optional<CommandPtr> command = TakeNext();
        if (!command) {
            co_await NextPoll();
            continue;
        }
        // Shared with the callback, which may fire after this routine has ended.
        const auto isDone = std::make_shared<std::atomic<bool>>(false);
        ExecuteOnce(*command, [isDone] { *isDone = true; });
        while (isCurrent() && !*isDone) co_await NextPoll();
        if (!isCurrent()) break;
        log::Catching("CommandBuffer", [this] { Call(std::exchange(OnCompleteMainThread, nullptr)); });
    }
}

std::optional<CommandPtr> CommandBuffer::TakeNext() {
    const std::scoped_lock lock(_mutex);
    if (_queue.empty()) return std::nullopt;
    CommandPtr command = std::move(_queue.front());
    _queue.pop_front();
    // The lock ends here, before the command runs, so a command can call Schedule.
    return command;
}

Wait CommandBuffer::NextPoll() const {
    return WaitRealSeconds(_timeOut / 1000.0);
}

}  // namespace qv
