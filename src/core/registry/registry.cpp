/*
 * Keeps one provider under each interface's qualified name and signals when Insert or Erase
 * changes the map.
 */
#include "core/registry/registry.h"

namespace qv {

void Registry::Insert(TypeId type, void* provider, const Lifetime& lifetime) {
    if (Find(type)) return;
    // Assigns, because the entry of a destroyed provider may still be there to replace.
    _entries[type.fullName] = {provider, lifetime};
    OnChanged.Invoke();
}

void* Registry::Find(TypeId type) const {
    const auto entry = _entries.find(type.fullName);
    return entry != _entries.end() && entry->second.lifetime.IsAlive() ? entry->second.provider : nullptr;
}

void Registry::Erase(TypeId type, void* provider) {
    if (!provider || Find(type) != provider) return;
    _entries.erase(type.fullName);
    OnChanged.Invoke();
}

}  // namespace qv
