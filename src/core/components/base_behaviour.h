#pragma once

#include "core/components/component_interfaces.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace qv {

// Base of the game's scene components. An override of a hook calls the base version first.
//
// Public pointer fields are a component's references into its own node tree; its layout function sets
// them before the hooks run.
class BaseBehaviour : public Component, public virtual IBaseBehaviour {
public:
    bool IsObjectExists() const final { return _isObjectExists; }
    bool IsObjectActive() const final { return GetNode().IsActive(); }
    int GetInstanceId() const final { return Object::GetInstanceId(); }
    void ShowImmediately() override { GetNode().SetActive(true); }
    void HideImmediately() override { GetNode().SetActive(false); }

    void SelfDestroy(double delay) { GetNode().DestroyAfter(delay); }

protected:
    void OnCreate() override { _isObjectExists = true; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _isObjectExists = false; }

    // Run at every enable and disable.
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void AddDebugCommand() {}
    virtual void RemoveDebugCommand() {}

    // Each switches the node on first.
    void DoScale(Node& node, Vec2 from, Vec2 to, float duration, Action callback = nullptr);
    Routine ScaleAnim(Node* node, Vec2 from, Vec2 to, float duration);
    void DoPunchPosition(Node& node, Vec2 punch, float duration, int vibrato, Action callback = nullptr);

private:
    bool _isObjectExists = false;
};

}  // namespace qv
