/*
 * Passes text entries to the current platform's key-value store, asking for it at each call; an
 * absent entry reads as empty text, which Deserialize turns into no record.
 */
#include "core/records/local_storage.h"

#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace qv {

std::string LocalStorage::GetText(std::string_view key) {
    return Platform::Current().GetKeyValueStore().Get(std::string(key)).value_or("");
}

void LocalStorage::SetText(std::string_view key, const std::string& text) {
    Platform::Current().GetKeyValueStore().Set(std::string(key), text);
}

void LocalStorage::Delete(std::string_view key) {
    Platform::Current().GetKeyValueStore().Delete(std::string(key));
}

}  // namespace qv
