#pragma once

#include <type_traits>
#include <unordered_map>

#include "core/registry/type_id.h"
#include "engine/base/signal.h"

namespace qv {

// A map from an interface to the one object that provides it. It does not own the objects, and one
// that has been destroyed counts as absent.
class Registry {
public:
    // The first registration of an interface stays; a later one is ignored.
    template <class T>
    void Add(std::type_identity_t<T>* provider) {
        Insert(TypeId::Of<T>(), provider, LifetimeOf(provider));
    }

    template <class T>
    T* Get() const {
        return static_cast<T*>(Find(TypeId::Of<T>()));
    }

    // Only the registered object can take the entry away.
    template <class T>
    void Remove(std::type_identity_t<T>* provider) {
        Erase(TypeId::Of<T>(), provider);
    }

    // Raises nothing.
    void Clear() { _entries.clear(); }

    Signal<> OnChanged;

private:
    struct Entry {
        void* provider;
        Lifetime lifetime;
    };

    void Insert(TypeId type, void* provider, const Lifetime& lifetime);
    void* Find(TypeId type) const;
    void Erase(TypeId type, void* provider);

    std::unordered_map<std::string_view, Entry> _entries;
};

}  // namespace qv
