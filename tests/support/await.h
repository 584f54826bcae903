#pragma once

#include "engine/routine/routine.h"

namespace qv::test {

namespace detail {
template <class T>
Routine Keep(Task<T> task, std::optional<T>* result) {
    result->emplace(co_await std::move(task));
}
}  // namespace detail

// Calls `runFrame` until the task has given its result. Raises if that takes a minute of frames.
template <class T>
T Await(Task<T> task, const Action& runFrame) {
    std::optional<T> result;
    const Object owner;
    StartRoutineOn(owner, detail::Keep(std::move(task), &result));
    for (int frames = 0; !result && frames < 3600; ++frames) runFrame();
    return std::move(result).value();
}

}  // namespace qv::test
