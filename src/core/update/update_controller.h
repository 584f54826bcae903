/*
 * Forwards the engine's frame hooks to the interface's signals, and starts routines on itself for
 * callers that have no owner for them.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/update/i_update_controller.h"

namespace qv {

class UpdateController final : public BootstrapItem<UpdateController, IUpdateController> {
public:
    RoutineHandle HostRoutine(Routine routine) override { return StartRoutine(std::move(routine)); }
    void StopHostedRoutine(RoutineHandle handle) override { handle.Stop(); }

private:
    void OnInit(IBootstrapController& controller) override;

    // The engine's hooks and the interface's lists share their names.
    void OnUpdate() override { IUpdateController::OnUpdate.Invoke(); }
    // The qualified name is needed: a bare OnFixedUpdate would mean this method, not the signal.
    void OnFixedUpdate() override { IUpdateController::OnFixedUpdate.Invoke(); }
    void OnLateUpdate() override { IUpdateController::OnLateUpdate.Invoke(); }
};

}  // namespace qv
