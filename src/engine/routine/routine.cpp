/*
 * Builds the waits that routines suspend on, and the calls that start and stop routines. A wait is
 * a condition that the scheduler tests; the timed ones compare a clock and the frame number with
 * values captured when the wait is made, not when it is awaited. Stopping only marks a routine,
 * whose frame is freed later by the scheduler's sweep.
 */
#include "engine/routine/routine.h"

#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/routine/routine_scheduler.h"

namespace qv {

namespace {

Wait WaitOnClock(double (*now)(), double seconds) {
    // The frame test makes even a wait of zero seconds pass a frame. The tolerance keeps a clock
    // that lands a hair short from costing one more.
    return Wait([now, frame = Time::Frame(), end = now() + seconds - Time::kTolerance] {
        return Time::Frame() > frame && now() >= end;
    });
}

Routine Delayed(double seconds, Action action) {
    co_await WaitSeconds(seconds);
    Call(action);
}

}  // namespace

Wait NextFrame() {
    return Wait([frame = Time::Frame()] { return Time::Frame() > frame; });
}

Wait WaitSeconds(double gameSeconds) {
    return WaitOnClock(Time::Now, gameSeconds);
}

Wait WaitRealSeconds(double realSeconds) {
    return WaitOnClock(Time::Real, realSeconds);
}

Wait WaitUntil(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait WaitWhile(std::function<bool()> condition) {
    return Wait([condition = std::move(condition)] { return !condition(); });
}

Wait WaitCallback(const std::function<void(Action)>& start) {
    // The flag is shared, so a callback that comes after the routine has ended still writes to
    // valid memory. It is a plain bool, so the callback must come on the thread that steps
    // routines.
    const auto isCalled = std::make_shared<bool>(false);
    start([isCalled] { *isCalled = true; });
    return Wait([isCalled] { return *isCalled; });
}

Routine detail::RunJob(Action job) {
    // An error is carried from the worker in shared storage and thrown again in the routine after
    // the wait, where its caller can catch it.
    const auto error = std::make_shared<std::exception_ptr>();
    Action guarded = [error, job = std::move(job)] {
        try {
            job();
        } catch (...) {
            *error = std::current_exception();
        }
    };
    co_await WaitCallback(
        [&](Action done) { Engine::Current().GetWorkers().Run(std::move(guarded), std::move(done)); });
    if (*error) std::rethrow_exception(*error);
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = _fiber.lock();
    return fiber && !fiber->IsOver();
}

void RoutineHandle::Stop() {
    // Empties this handle only; copies see the mark through IsRunning.
    if (const auto fiber = std::exchange(_fiber, {}).lock()) fiber->isStopped = true;
}

Wait RoutineHandle::operator co_await() const {
    // Holds a copy, so the awaited handle may go away meanwhile. An empty one is ready at the
    // first test.
    return Wait([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle StartRoutineOn(const Object& owner, Routine routine, ErrorHandler onError) {
    return Engine::Current().Routines().Start(owner, std::move(routine), std::move(onError));
}

void StopRoutinesOn(const Object& owner) {
    Engine::Current().Routines().StopAll(owner);
}

RoutineHandle CallAfter(const Object& owner, double gameSeconds, Action action) {
    return StartRoutineOn(owner, Delayed(gameSeconds, std::move(action)));
}

}  // namespace qv
