#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "core/events/command.h"
#include "engine/routine/routine.h"

namespace qv {

// Runs commands strictly one after another, and waits for more until it is stopped. After a command that
// completes at once the next follows at once; otherwise it follows at the next poll.
//
// Schedule and a command's completion may come from any thread; the rest is for the main thread.
class CommandBuffer final : public Object {
public:
    // With `force`, while the buffer runs, the command goes before those that are waiting.
    void Schedule(CommandPtr command, bool force = false);

    // Starts the first waiting command inside the call. Does nothing while the buffer runs.
    void Run();

    // Ends the run and drops the waiting commands. The one in progress is no longer waited for.
    void Stop();

    // Drops the waiting commands and OnCompleteMainThread.
    void Reset();

    // The polling interval.
    void SetTimeOut(int milliseconds) { _timeOut = milliseconds; }
    bool IsRunning() const { return _isRunning; }

    // Runs once, after the next command that completes.
    Action OnCompleteMainThread;

private:
    Routine Execute(int run);
    std::optional<CommandPtr> TakeNext();
    Wait NextPoll() const;

    CommandQueue _queue;
    std::mutex _mutex;
    int _timeOut = 100;
    std::atomic<bool> _isRunning = false;

    // Changes at every stop, which is how a loop learns that its run is over.
    int _run = 0;
};

}  // namespace qv
