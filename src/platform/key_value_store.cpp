/*
 * Holds all entries in memory and remembers which keys differ from the database. Set and Delete
 * touch only the map and the set of changed keys; Commit, run by the checkpoint signal or by a
 * caller, passes both to the database in one transaction. The changed keys are forgotten only
 * after a successful write, so a failed one is repeated in full with whatever was added since.
 */
#include "platform/key_value_store.h"

#include "engine/base/log.h"
#include "platform/data_files.h"
#include "platform/key_value_database.h"

namespace qv {

namespace {

// Finds the first free name: "preferences.db.corrupt", then ".corrupt2", ".corrupt3". The side
// files must move too, or SQLite could apply the old write-ahead log to the new database.
void SetAside(const std::string& file) {
    std::string aside = file + ".corrupt";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.corrupt{}", file, number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
}

}  // namespace

KeyValueStore::KeyValueStore(DataFiles& files, Signal<>& checkpoint) : _files(files) {
    try {
        Open();
    } catch (const KeyValueDatabase::Corrupt& error) {
        log::Error("KeyValueStore | setting a corrupt database aside | {}", error.what());
        // When ReadAll raised the error the connection is still open; it has to close before its
        // files are renamed.
        _database.reset();
        SetAside(_files.PathOf(kFileName));
        Open();
    }
    checkpoint.Add(this, &KeyValueStore::Commit);
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Open() {
    _database = std::make_unique<KeyValueDatabase>(_files.PathOf(kFileName));
    _entries = _database->ReadAll();
}

std::optional<std::string> KeyValueStore::Get(const std::string& key) const {
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) return {};
    return entry->second;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (const auto& [key, value] : _entries) keys.push_back(key);
    return keys;
}

void KeyValueStore::Set(const std::string& key, std::string value) {
    const auto [entry, isNew] = _entries.try_emplace(key);
    // Without isNew, setting a missing key to empty text would look like no change and would not
    // reach the disk.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _changed.insert(key);
}

void KeyValueStore::Delete(const std::string& key) {
    if (_entries.erase(key) > 0) _changed.insert(key);
}

void KeyValueStore::DeleteAll() {
    // Keys returns a copy, so Delete can erase from the map during the loop.
    for (const std::string& key : Keys()) Delete(key);
}

bool KeyValueStore::Commit() {
    // A BeforeCommit handler that calls Commit itself skips the signal and goes straight to the
    // write, which prevents endless recursion.
    if (!std::exchange(_isCommitting, true)) {
        log::Catching("KeyValueStore.BeforeCommit", [this] { BeforeCommit.Invoke(); });
        _isCommitting = false;
    }
    if (_changed.empty()) return true;
    _didLastCommitSucceed = WriteChanges();
    if (!_didLastCommitSucceed) return false;
    // Cleared before the signal, so that what an OnCommitted handler sets counts as changed for
    // the next commit.
    _changed.clear();
    log::Catching("KeyValueStore.OnCommitted", [this] { OnCommitted.Invoke(); });
    return true;
}

bool KeyValueStore::WriteChanges() {
    if (_files.GetMode() == DataFiles::Mode::CutOff) return false;
    try {
        if (_isFailing || _files.GetMode() == DataFiles::Mode::Failing) {
            throw std::runtime_error("the disk is full");
        }
        _database->Write(_changed, _entries);
        return true;
    } catch (const std::runtime_error& error) {
        // Once, not at every frame for as long as the trouble lasts.
        if (_didLastCommitSucceed) log::Error("KeyValueStore | commit failed | {}", error.what());
        return false;
    }
}

}  // namespace qv
