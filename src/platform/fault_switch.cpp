/*
 * Posts the outcome of operations to the engine's next update, or holds them while stalled.
 */
#include "platform/fault_switch.h"

#include "engine/loop/engine.h"

namespace qv {

void FaultSwitch::SetMode(Mode mode) {
    _mode = mode;
    // The list is emptied first, because Complete appends to it again if the new mode is Stalled.
    for (Completion& completion : std::exchange(_held, {})) Complete(std::move(completion));
}

void FaultSwitch::Complete(Completion completion) {
    if (_mode == Mode::Stalled) return _held.push_back(std::move(completion));
    // The outcome is fixed now; a later SetMode does not change it.
    Engine::Current().PostToNextUpdate(
        [completion = std::move(completion), isWorking = IsWorking()] { completion(isWorking); });
}

}  // namespace qv
