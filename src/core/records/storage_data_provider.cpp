/*
 * Puts off a record's write until the store's BeforeCommit signal, so that repeated saves become
 * one write; the first Save also subscribes to that signal.
 */
#include "core/records/storage_data_provider.h"

#include "engine/base/log.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"

namespace qv {

void StorageProviderBase::Save() {
    _isPending = true;
    if (std::exchange(_isListening, true)) return;
    Platform::Current().GetKeyValueStore().BeforeCommit.Add(this, &StorageProviderBase::WriteIfPending);
}

void StorageProviderBase::WriteIfPending() {
    if (std::exchange(_isPending, false)) log::Catching("StorageDataProvider.Save", [this] { Write(); });
}

// Copies the raw text, and must run before the default that Load saves overwrites the entry.
void StorageProviderBase::SetAside(std::string_view key, const RecordError& error) {
    log::Error("StorageDataProvider | unreadable record set aside | key: {} | {}", key, error.what());
    LocalStorage::SetText(fmt::format("{}{}", key, kUnreadableSuffix), LocalStorage::GetText(key));
}

}  // namespace qv
