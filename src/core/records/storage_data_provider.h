#pragma once

#include "core/records/local_storage.h"
#include "engine/base/object.h"

namespace qv {

// The part of StorageDataProvider that is the same for every record class.
class StorageProviderBase : public Object {
public:
    // An entry that cannot be read is kept under its key with this ending.
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";

    // Asks for a write of the whole record and returns at once. All records saved in one frame reach
    // the disk together at its end, in their state at that moment; a pause or a quit writes them too.
    void Save();

protected:
    virtual void Write() = 0;
    void WriteIfPending();
    static void SetAside(std::string_view key, const RecordError& error);

private:
    bool _isPending = false;
    bool _isListening = false;
};

// Holds the one live copy of a persisted record. Change it in place, then call Save.
//
//     StorageDataProvider<Data> _storage;
//     _storage->sessionCount++;
//     _storage.Save();
//
// The record is loaded on first use. When none is stored, or the stored one is unreadable, the default
// takes its place and is saved.
template <class T>
class StorageDataProvider final : public StorageProviderBase {
public:
    StorageDataProvider() = default;
    explicit StorageDataProvider(std::function<T()> makeDefault) : _makeDefault(std::move(makeDefault)) {}
    ~StorageDataProvider() override { WriteIfPending(); }

    // Loading is not a change that callers can see, so these serve const methods too.
    T& Data() const {
        if (!_data) const_cast<StorageDataProvider*>(this)->Load();
        return *_data;
    }
    T* operator->() const { return &Data(); }

    // Deletes the stored entry; the live record stays.
    void Clear() { LocalStorage::Clear<T>(); }

private:
    void Load() {
        try {
            _data = LocalStorage::Load<T>();
        } catch (const RecordError& error) {
            SetAside(T::kKey, error);
        }
        if (_data) return;
        _data = _makeDefault ? _makeDefault() : T{};
        Save();
    }

    void Write() override {
        if (_data) LocalStorage::Save(*_data);
    }

    std::function<T()> _makeDefault;
    mutable std::optional<T> _data;
};

}  // namespace qv
