#pragma once

#include <memory>

#include "engine/routine/task.h"

namespace qv {

// Holds a routine until a condition is true. The condition is tested at once and then once a frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isReady) : _isReady(std::move(isReady)) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().fiber->isReady = std::move(_isReady);
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> _isReady;
};

// The waits for time let at least one frame pass.
Wait NextFrame();
Wait WaitSeconds(double gameSeconds);
Wait WaitRealSeconds(double realSeconds);

Wait WaitUntil(std::function<bool()> condition);
Wait WaitWhile(std::function<bool()> condition);

// Runs `start` and waits for the callback that it is given:
//     co_await WaitCallback([&](Action done) { window->Show(done); });
Wait WaitCallback(const std::function<void(Action done)>& start);

// The same for a callback that brings a value. Only its first call counts.
template <class T>
Task<T> WaitResult(std::function<void(std::function<void(T)> done)> start) {
    const auto result = std::make_shared<std::optional<T>>();
    start([result](T value) {
        if (!*result) result->emplace(std::move(value));
    });
    co_await WaitUntil([&result] { return result->has_value(); });
    co_return std::move(**result);
}

namespace detail {
Routine RunJob(Action job);
}

// Runs `job` on a worker thread and resumes on the main thread with its result or its error. The job
// captures values only: it may still be running when the routine's owner is gone.
template <class F, class T = std::invoke_result_t<F&>>
Task<T> RunOnWorker(F job) {
    if constexpr (std::is_void_v<T>) {
        co_await detail::RunJob(std::move(job));
    } else {
        const auto result = std::make_shared<std::optional<T>>();
        co_await detail::RunJob([result, job = std::move(job)]() mutable { result->emplace(job()); });
        co_return std::move(**result);
    }
}

// Refers to a started routine without keeping it alive. An empty handle is a routine that has ended.
class RoutineHandle {
public:
    bool IsRunning() const;

    // From inside the routine itself, this takes effect at its next `co_await`.
    void Stop();

    Wait operator co_await() const;

private:
    friend class RoutineScheduler;
    std::weak_ptr<detail::Fiber> _fiber;
};

using ErrorHandler = std::function<void(const std::exception&)>;

// Runs the routine up to its first wait before returning. It goes on while the owner is inactive and
// ends when the owner is destroyed. An error ends it and goes to `onError`, or else to the log.
RoutineHandle StartRoutineOn(const Object& owner, Routine routine, ErrorHandler onError = nullptr);
void StopRoutinesOn(const Object& owner);

// Calls `action` after that much game time, unless the owner is gone by then.
RoutineHandle CallAfter(const Object& owner, double gameSeconds, Action action);

}  // namespace qv
