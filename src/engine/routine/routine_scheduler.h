#pragma once

#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace qv {

// Steps every started routine once a frame, in the order in which they were started.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(const Object& owner, Routine routine, ErrorHandler onError);
    void StopAll(const Object& owner);
    void Step();

    // Frees the routines that are over. Their locals may still point into nodes destroyed in this
    // frame, so this comes before those are freed.
    void Sweep();

    int Count() const;

private:
    void ResumeCallersOfAbandoned();

    std::vector<std::shared_ptr<detail::Fiber>> _fibers;
};

}  // namespace qv
