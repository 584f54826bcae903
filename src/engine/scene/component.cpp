#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"

namespace qv {

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) == isEnabled || !_node) return;
    _node->RefreshRoles();
    Refresh();
}

void Component::MarkChanged() const {
    if (_node) _node->MarkChanged();
}

RoutineHandle Component::StartRoutine(Routine routine, ErrorHandler onError) {
    return StartRoutineOn(*this, std::move(routine), std::move(onError));
}

void Component::StopAllRoutines() {
    StopRoutinesOn(*this);
}

void Component::Refresh() {
    if (!_isCreated && _node->IsActiveInHierarchy()) {
        _isCreated = true;
        // An enable asked for from inside the creation hook has to wait for the hook's end.
        _isCreating = true;
        // The name is copied because the hook may rename its node.
        log::Catching(std::string(_node->Name()), [this] { OnCreate(); });
        _isCreating = false;
    }
    const bool shouldRun = _isEnabled && _node->IsActiveInHierarchy();
    if (_isCreating || shouldRun == _isRunning) return;

    _isRunning = shouldRun;
    SceneTree& scene = Engine::Current().Scene();
    scene.MarkChanged();
    if (shouldRun) scene.List(*this);
    log::Catching(_node->Name(), [this, shouldRun] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    if (_isCreated) log::Catching(_node->Name(), [this] { OnDestroy(); });
}

}  // namespace qv
