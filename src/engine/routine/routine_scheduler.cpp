/*
 * Runs routines as fibers, each a chain of coroutines in which only the innermost, the leaf, is
 * resumed. Start takes over the coroutine frame and runs it to its first wait, Step advances the
 * fibers once, and Sweep frees those that are over. Stopping merely sets a flag, so it is possible
 * from inside a running routine.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/base/log.h"

namespace qv {

using detail::Fiber;
using detail::PromiseBase;

namespace {

// Abandons the routines of destroyed objects; the nearest caller that is still alive goes on.
void SkipDeadSubjects(Fiber& fiber) {
    // Goes through the whole chain, so the outermost dead routine decides: if A awaits B, B awaits
    // C and B's object is gone, A becomes the leaf even though C's is alive. The condition
    // belonged to an abandoned routine and is dropped, so A goes on at once.
    for (PromiseBase* routine = fiber.leaf; routine; routine = routine->caller) {
        if (routine->subject.IsAlive()) continue;
        fiber.isReady = nullptr;
        fiber.leaf = routine->caller;
    }
    if (!fiber.leaf) fiber.isStopped = true;
}

bool HasDeadSubject(const Fiber& fiber) {
    for (const PromiseBase* routine = fiber.leaf; routine; routine = routine->caller) {
        if (!routine->subject.IsAlive()) return true;
    }
    return false;
}

void RunUntilWait(Fiber& fiber) {
    while (!fiber.IsOver()) {
        SkipDeadSubjects(fiber);
        if (fiber.IsOver() || (fiber.isReady && !fiber.isReady())) return;
        // Cleared before resuming, since the routine may next await another routine, which sets no
        // condition, and the old one would be tested again.
        fiber.isReady = nullptr;
        fiber.leaf->self.resume();
        if (fiber.root.done()) {
            fiber.isStopped = true;
            // The root has no caller to take its error, so it is thrown here; an inner routine's
            // error is rethrown in its caller.
            if (fiber.leaf->error) std::rethrow_exception(fiber.leaf->error);
        }
    }
}

void Advance(Fiber& fiber) {
    log::Catching("Routine", [&fiber] {
        try {
            RunUntilWait(fiber);
        } catch (const std::exception& error) {
            fiber.isStopped = true;
            // The handler is skipped once the owner is gone, as it may refer to it.
            if (!fiber.onError || !fiber.owner.IsAlive()) throw;
            fiber.onError(error);
        }
    });
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (const auto& fiber : _fibers) fiber->isStopped = true;
    Sweep();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine, ErrorHandler onError) {
    const auto fiber = std::make_shared<Fiber>();
    fiber->owner = owner.GetLifetime();
    fiber->onError = std::move(onError);
    // Taking the promise keeps the Task from destroying the frame, which now belongs to the fiber.
    // The routine must therefore not be one that was moved from.
    fiber->leaf = std::exchange(routine._promise, nullptr);
    fiber->leaf->fiber = fiber.get();
    fiber->root = fiber->leaf->self;
    _fibers.push_back(fiber);
    Advance(*fiber);

    RoutineHandle handle;
    handle._fiber = fiber;
    return handle;
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (const auto& fiber : _fibers) {
        if (fiber->owner == owner.GetLifetime()) fiber->isStopped = true;
    }
}

// Goes by index because a routine may start others, and the growing vector would invalidate
// iterators. Sweep must not be called from inside a step, as it shortens the vector.
void RoutineScheduler::Step() {
    // Routines started during the pass have had their first step already.
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) Advance(*_fibers[i]);
}

// An abandoned routine is freed by its caller going on, which may in turn destroy more objects.
void RoutineScheduler::ResumeCallersOfAbandoned() {
    const auto isDue = [](const auto& fiber) { return !fiber->IsOver() && HasDeadSubject(*fiber); };
    // Searches from the beginning each time, because advancing a fiber may add others or destroy
    // further objects.
    for (auto due = std::ranges::find_if(_fibers, isDue); due != _fibers.end();
         due = std::ranges::find_if(_fibers, isDue)) {
        Advance(**due);
    }
}

void RoutineScheduler::Sweep() {
    ResumeCallersOfAbandoned();
    // Ended fibers leave the list before their frames are destroyed, because destructors of their
    // locals may call back into the scheduler.
    std::vector<std::shared_ptr<Fiber>> ended;
    std::erase_if(_fibers, [&ended](const auto& fiber) {
        if (fiber->IsOver()) ended.push_back(fiber);
        return fiber->IsOver();
    });
    for (const auto& fiber : ended) {
        // The condition goes first, since it may refer to locals in the frame.
        fiber->isReady = nullptr;
        fiber->root.destroy();
    }
}

int RoutineScheduler::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_fibers, [](const auto& fiber) { return !fiber->IsOver(); }));
}

}  // namespace qv
