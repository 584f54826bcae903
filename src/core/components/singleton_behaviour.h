#pragma once

#include <string>

#include "core/components/base_behaviour.h"
#include "core/registry/type_id.h"
#include "engine/loop/app_local.h"

namespace qv {

namespace detail {
void SettleAsSingleton(Node& node, TypeId type, bool dontDestroyOnLoad);
}

// One live instance of T: a second one destroys its own node when it is created.
template <class T>
class SingletonBehaviour : public BaseBehaviour {
public:
    static T* Instance() { return static_cast<T*>(Slot().Get()); }

    bool dontDestroyOnLoad = true;

protected:
    // An override must stop after this call if the component is no longer alive.
    void OnCreate() override {
        BaseBehaviour::OnCreate();
        if (Slot()) return GetNode().Destroy();
        Slot() = this;
        detail::SettleAsSingleton(GetNode(), TypeId::Of<T>(), dontDestroyOnLoad);
    }

private:
    static Handle<SingletonBehaviour>& Slot() { return AppLocal<Handle<SingletonBehaviour>>(); }
};

}  // namespace qv
