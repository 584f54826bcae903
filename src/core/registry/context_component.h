/*
 * Gives a scene the calls of a registry while leaving to the derived class where that registry
 * lives; ContextComponent keeps it as a member.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/registry/registry.h"

namespace qv {

// A scene's own registry: its parts register while they are enabled.
class IContextComponent {
public:
    virtual ~IContextComponent() = default;

    // The type_identity_t stops deduction, so the caller has to name the interface under which the
    // object will be found.
    template <class T>
    void Register(std::type_identity_t<T>* context) {
        Context().Add<T>(context);
    }
    template <class T>
    T* Get() {
        return Context().Get<T>();
    }
    template <class T>
    void Unregister(std::type_identity_t<T>* context) {
        Context().Remove<T>(context);
    }
    Signal<>& OnUpdated() { return Context().OnChanged; }

protected:
    virtual Registry& Context() = 0;
};

class ContextComponent : public BaseBehaviour, public virtual IContextComponent {
protected:
    Registry& Context() override { return _context; }

private:
    Registry _context;
};

}  // namespace qv
