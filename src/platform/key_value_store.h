#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/base/signal.h"

namespace qv {

class DataFiles;
class KeyValueDatabase;

// The preferences store. Reads come from memory and see every write at once. The writes of a frame
// reach the disk together at the engine's checkpoint, or not at all. A database that turns out to be
// corrupt is set aside, and the store starts empty.
class KeyValueStore : public Object {
public:
    static constexpr const char* kFileName = "preferences.db";

    KeyValueStore(DataFiles& files, Signal<>& checkpoint);
    ~KeyValueStore() override;

    std::optional<std::string> Get(const std::string& key) const;
    std::vector<std::string> Keys() const;
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    void DeleteAll();

    // Raises BeforeCommit and writes what has changed, for a caller who cannot wait for the checkpoint.
    // A failure is logged and leaves the old entries on disk; the next commit tries again.
    bool Commit();
    bool DidLastCommitSucceed() const { return _didLastCommitSucceed; }
    bool HasUncommittedWrites() const { return !_changed.empty(); }

    // Makes commits fail, as on a full disk.
    void SetFailing(bool isFailing) { _isFailing = isFailing; }

    // The last chance to put something into this transaction.
    Signal<> BeforeCommit;

    // Raised once something has really reached the disk.
    Signal<> OnCommitted;

private:
    void Open();
    bool WriteChanges();

    DataFiles& _files;
    std::unique_ptr<KeyValueDatabase> _database;
    std::map<std::string, std::string> _entries;
    std::set<std::string> _changed;
    bool _didLastCommitSucceed = true;
    bool _isCommitting = false;
    bool _isFailing = false;
};

}  // namespace qv
