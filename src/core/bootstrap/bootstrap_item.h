#pragma once

#include <string>

#include "core/components/singleton_behaviour.h"
#include "core/registry/services.h"

namespace qv {

struct AppSessionData;

class IBootstrapController {
public:
    virtual ~IBootstrapController() = default;

    virtual const AppSessionData& Session() const = 0;

    template <class T>
    void RegisterService(std::type_identity_t<T>* service) {
        Services::Add<T>(service);
    }

    // Each is raised at most once, in this order.
    Signal<> OnInitializationCompleted;
    Signal<> OnFirstLaunch;
    Signal<const std::string&> OnGameVersionChanged;
    Signal<> OnBootstrapCompleted;
};

class IBootstrapItem {
public:
    virtual ~IBootstrapItem() = default;

    virtual TypeId Type() const = 0;
    virtual bool IsReady() const = 0;
    virtual Routine Init(IBootstrapController* controller) = 0;
};

// What every start-up item shares: it is a singleton, registers under its interface and, unless it
// overrides OnInitializationCompleted, is ready as soon as all items exist.
template <class Self, class Interface>
class BootstrapItem : public SingletonBehaviour<Self>, public IBootstrapItem, public Interface {
public:
    TypeId Type() const final { return TypeId::Of<Interface>(); }
    bool IsReady() const override { return _isReady; }

    Routine Init(IBootstrapController* controller) final {
        controller->RegisterService<Interface>(this);
        controller->OnInitializationCompleted.Add(this, [this] { OnInitializationCompleted(); });
        OnInit(*controller);
        co_await NextFrame();
    }

protected:
    // Set-up that needs no other service, and subscriptions to the controller's other events.
    virtual void OnInit(IBootstrapController& /*controller*/) {}

    // From here on the other services can be used.
    virtual void OnInitializationCompleted() { SetReady(); }

    void SetReady() { _isReady = true; }

private:
    bool _isReady = false;
};

}  // namespace qv
