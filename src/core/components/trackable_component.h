/*
 * Publishes a component's enabling, disabling and destruction as signals. Each is raised after the
 * base hook, so the component's own listeners are already added or removed when others hear of it.
 */
#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class ITrackableComponent : public virtual IBaseBehaviour {
public:
    Signal<bool> OnStateChanged;
    Signal<> OnDestroyed;
};

// Tells others when it is enabled, disabled and destroyed.
class TrackableComponent : public BaseBehaviour, public ITrackableComponent {
protected:
    void OnEnable() override {
        BaseBehaviour::OnEnable();
        OnStateChanged.Invoke(true);
    }
    void OnDisable() override {
        BaseBehaviour::OnDisable();
        OnStateChanged.Invoke(false);
    }
    void OnDestroy() override {
        BaseBehaviour::OnDestroy();
        OnDestroyed.InvokeOnce();
        // State changes can repeat, so their listeners stay until destruction and are released
        // here.
        OnStateChanged.Clear();
    }
};

}  // namespace qv
