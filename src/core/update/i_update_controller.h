#pragma once

#include "engine/base/signal.h"
#include "engine/routine/routine.h"

namespace qv {

// The engine's frame hooks as callback lists. An error in a callback skips the rest of that one pass.
class IUpdateController {
public:
    virtual ~IUpdateController() = default;

    // For a routine that has no owner of its own: it may run for as long as the app does.
    virtual RoutineHandle HostRoutine(Routine routine) = 0;
    virtual void StopHostedRoutine(RoutineHandle handle) = 0;

    Signal<> OnUpdate;
    Signal<> OnFixedUpdate;
    Signal<> OnLateUpdate;
};

}  // namespace qv
