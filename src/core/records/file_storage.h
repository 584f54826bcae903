#pragma once

#include "core/records/json_wrapper.h"
#include "engine/routine/routine.h"

namespace qv {

// The part of FileStorage that is the same for every record class.
//
// An operation is queued by the call itself, whether or not anybody awaits its handle, and is carried out
// even if the storage goes or the app quits. Operations run in the order of the calls, across all storages,
// and never raise.
class FileStorageBase : public Object {
public:
    // Below the data folder.
    const std::string& FilePath() const { return _filePath; }

    // The name of a storage's file: 40 hexadecimal digits. Saves are found by it, so it never changes.
    static std::string FileNameOf(std::string_view name);

    RoutineHandle DeleteAsync();

protected:
    // Raises if the key in config/storage.json is not 32 bytes long.
    FileStorageBase(std::string_view folder, std::string_view name);

    // `parse` and `print` run on the worker. `parse` is skipped when there is no file that decrypts.
    RoutineHandle Read(std::function<void(std::string_view)> parse, Action onDone);
    RoutineHandle Write(std::function<std::string()> print);

private:
    RoutineHandle Enqueue(Action job, Action onDone = nullptr);

    std::string _secretKey;
    std::string _filePath;
};

// One record in an encrypted file of its own.
//
//     FileStorage<UncompletedRequests> _requests{"uncompleted_requests"};
//     co_await _requests.LoadAsync();
template <class T>
class FileStorage : public FileStorageBase {
public:
    explicit FileStorage(std::string_view name) : FileStorage("var", name) {}

    std::optional<T>& Data() { return _data; }
    const std::optional<T>& Data() const { return _data; }
    void Update(std::optional<T> data) { _data = std::move(data); }

    // A file that is missing or does not decrypt leaves the record alone; one that holds no T empties it.
    RoutineHandle LoadAsync() {
        struct Outcome {
            bool isRead = false;
            std::optional<T> data;
        };
        const auto outcome = std::make_shared<Outcome>();
        return Read(
            [outcome](std::string_view json) {
                *outcome = {true, JsonWrapper::FromJson<T>(json)};
            },
            [this, outcome] {
                if (outcome->isRead) _data = std::move(outcome->data);
            });
    }

    // Writes the record as it is at this call. A failure is logged and leaves the old file.
    RoutineHandle SaveAsync() {
        return Write([data = _data] { return data ? JsonWrapper::ToJson(*data) : std::string(); });
    }

protected:
    FileStorage(std::string_view folder, std::string_view name) : FileStorageBase(folder, name) {}

private:
    std::optional<T> _data;
};

// For what can be fetched again.
template <class T>
class CacheFileStorage : public FileStorage<T> {
public:
    explicit CacheFileStorage(std::string_view name) : FileStorage<T>("var/cache", name) {}
};

}  // namespace qv
