#pragma once

#include "engine/base/object.h"
#include "engine/routine/routine.h"

namespace qv {

class Node;
struct NodeRoles;

// A piece of behaviour on a node, which owns it. Made by Node::Add.
//
// Hooks: OnCreate runs once, when the node is first active in the scene. OnEnable and OnDisable run
// inside the call that switches the component, its node or an ancestor. OnFirstFrame runs once, before
// the first update. OnDestroy runs only if OnCreate did. An error in a hook is logged and goes no further.
class Component : public Object {
public:
    // Not yet available in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    // Routines outlast a disable; a component that wants otherwise stops them in OnDisable.
    RoutineHandle StartRoutine(Routine routine, ErrorHandler onError = nullptr);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Called while the component is active and enabled. Overrides must not call these base versions:
    // they take the component off the list, which is why most components cost nothing per frame.
    virtual void OnFixedUpdate() { _wantsFixedUpdate = false; }
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    // Node::MarkChanged, but also safe in the constructor.
    void MarkChanged() const;

    // Sets a field that shows, and tells whether it differed.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        MarkChanged();
        return true;
    }

private:
    friend class Node;
    friend class SceneTree;

    // The components that the canvas must find in every frame enter themselves here.
    virtual void TakeRole(NodeRoles& /*roles*/) {}

    // Runs whichever hooks bring the component in line with its own and its node's state.
    void Refresh();
    void Destroy();
    bool WantsFrames() const { return !_isStarted || _wantsFixedUpdate || _wantsUpdate || _wantsLateUpdate; }

    Node* _node = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isCreating = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isListed = false;
    bool _wantsFixedUpdate = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace qv
