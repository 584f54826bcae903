#pragma once

#include "core/registry/context_component.h"
#include "core/registry/services.h"

namespace qv {

class ILauncherComponent;

class IMainSceneContext : public virtual IContextComponent {
public:
    virtual ILauncherComponent* Launcher() const = 0;
};

// Null also while there is no main scene.
template <class T>
T* FindInMainScene() {
    IMainSceneContext* context = Services::Get<IMainSceneContext>();
    return context ? context->Get<T>() : nullptr;
}

//     ScenePart<ICoinsUiComponent> _coinsUi;
template <class T>
using ScenePart = Lookup<T, &FindInMainScene<T>>;

// Listed among the services while it is enabled. It must come before the parts that register in it.
class MainSceneContext final : public ContextComponent, public IMainSceneContext {
public:
    ILauncherComponent* Launcher() const override { return launcher; }

    ILauncherComponent* launcher = nullptr;

protected:
    void OnEnable() override {
        ContextComponent::OnEnable();
        Services::Add<IMainSceneContext>(this);
    }
    void OnDisable() override {
        ContextComponent::OnDisable();
        Services::Remove<IMainSceneContext>(this);
    }
};

}  // namespace qv
