#pragma once

#include "core/registry/registry.h"

namespace qv {

// The app-wide registry, in which the start-up items find each other.
class Services {
public:
    template <class T>
    static void Add(std::type_identity_t<T>* service) {
        Instance().Add<T>(service);
    }
    template <class T>
    static T* Get() {
        return Instance().Get<T>();
    }
    template <class T>
    static void Remove(std::type_identity_t<T>* service) {
        Instance().Remove<T>(service);
    }
    static void Clear() { Instance().Clear(); }
    static Signal<>& OnUpdated() { return Instance().OnChanged; }

private:
    static Registry& Instance();
};

namespace detail {
[[noreturn]] void ThrowMissing(TypeId type);
}

// A field through which a class reaches something that it does not own. It is looked up at each use,
// so it cannot dangle. Test it where the thing is optional; using a missing one raises an error.
template <class T, T* (*Find)()>
class Lookup {
public:
    T* Get() const { return Find(); }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* found = Get();
        if (!found) detail::ThrowMissing(TypeId::Of<T>());
        return found;
    }
};

//     Service<IEventDispatcher> _eventDispatcher;
template <class T>
using Service = Lookup<T, &Services::Get<T>>;

}  // namespace qv
