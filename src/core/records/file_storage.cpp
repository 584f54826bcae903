/*
 * Reads, writes and deletes encrypted record files on a single worker thread. The constructor
 * fixes the key and the path, and the public operations wrap their work in a job for Enqueue,
 * which hands it to the worker and returns a handle that waits for a shared flag. Jobs carry their
 * own copies of path and key, so they do not depend on the storage staying alive.
 */
#include "core/records/file_storage.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <vector>

#include "core/config/base_config.h"
#include "core/records/aes_operation.h"
#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/loop/engine.h"
#include "platform/data_files.h"
#include "platform/platform.h"

namespace qv {

namespace {

// Hashed into the file names, so a change would leave existing saves unfound.
constexpr std::string_view kFileNameSuffix = "724386";

struct StorageSettings {
    std::string secretKey;
    QV_FIELDS(secretKey)
};

struct StorageConfig : SetupConfig<StorageSettings> {
    StorageConfig() : SetupConfig("storage") {}
};

// One thread for all files: two storages may name the same file, and their operations must not overtake.
struct FileThread {
    Workers workers{Engine::Current().GetMainQueue(), 1};
};

DataFiles* Files() {
    return &Platform::Current().GetDataFiles();
}

// Takes the pointer by value so that the coroutine frame owns it; the lambda's reference stays
// valid while the routine is suspended.
Routine WaitFor(std::shared_ptr<const bool> isDone) {
    co_await WaitUntil([&isDone] { return *isDone; });
}

}  // namespace

FileStorageBase::FileStorageBase(std::string_view folder, std::string_view name)
    : _secretKey(Config<StorageConfig>().Settings().secretKey),
      _filePath(fmt::format("{}/{}", folder, FileNameOf(name))) {
    // Fails at construction rather than inside a queued job, where the error would only be logged.
    AesOperation::CheckKey(_secretKey);
}

std::string FileStorageBase::FileNameOf(std::string_view name) {
    std::vector<unsigned char> utf32;
    for (const char32_t letter : unicode::Decode(name) + unicode::Decode(kFileNameSuffix)) {
        // Hashes four bytes for a letter, lowest first: "A" becomes 41 00 00 00. The order is part
        // of the file name, as is the lower-case hexadecimal form below.
        for (const int shift : {0, 8, 16, 24}) utf32.push_back(static_cast<unsigned char>(letter >> shift));
    }
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(utf32.data(), utf32.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

RoutineHandle FileStorageBase::Read(std::function<void(std::string_view)> parse, Action onDone) {
    // Files() is evaluated here, while the job is being built, not on the worker.
    const auto read = [files = Files(), path = _filePath, key = _secretKey, parse = std::move(parse)] {
        const std::optional<std::string> text = files->Read(path);
        // Leaves without calling parse, so LoadAsync sees isRead still false and keeps its record.
        if (!text) return;
        try {
            parse(AesOperation::Decrypt(key, *text));
        } catch (const RecordError& error) {
            log::Warning("FileStorage | unreadable file | {} | {}", path, error.what());
        }
    };
    return Enqueue(read, std::move(onDone));
}

RoutineHandle FileStorageBase::Write(std::function<std::string()> print) {
    return Enqueue([files = Files(), path = _filePath, key = _secretKey, print = std::move(print)] {
        // The text is printed and encrypted before the file is touched, so an exception from
        // either leaves the old file in place.
        log::Catching("FileStorage.Save", [&] { files->Write(path, AesOperation::Encrypt(key, print())); });
    });
}

RoutineHandle FileStorageBase::DeleteAsync() {
    return Enqueue([files = Files(), path = _filePath] {
        log::Catching("FileStorage.Delete", [&] { files->Delete(path); });
    });
}

RoutineHandle FileStorageBase::Enqueue(Action job, Action onDone) {
    // Shared by the completion callback and the waiting routine, so neither has to outlive the
    // other.
    const auto isDone = std::make_shared<bool>(false);
    AppLocal<FileThread>().workers.Run(std::move(job), Guard([isDone, onDone = std::move(onDone)] {
                                           *isDone = true;
                                           // Null for writes and deletes, which have nothing to
                                           // hand back.
                                           Call(onDone);
                                       }));
    return StartRoutineOn(*this, WaitFor(isDone));
}

}  // namespace qv
