/*
 * Stores text pairs in one SQLite table and turns SQLite's result codes into exceptions. The
 * constructor connects and makes the table; ReadAll then loads everything, and Write brings a set
 * of keys up to date. Both go through Prepare, which hands out statements that finalize
 * themselves, and Check, which tells damage to the file from other failures.
 */
#include "platform/key_value_database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

namespace qv {

namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    // The length comes from SQLite, so text with zero bytes inside survives. NULL becomes empty
    // text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

}  // namespace

KeyValueDatabase::KeyValueDatabase(std::filesystem::path file)
    : _file(std::move(file)), _connection(nullptr, sqlite3_close) {
    // SQLite would make the file readable by everyone; its side files copy these rights.
    const int created = open(_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // With O_EXCL a file that already exists gives a negative descriptor, which is no failure
    // here.
    if (created >= 0) close(created);

    // Corrupt is a runtime_error too, so a damaged file may be tried twice; the second throw
    // reaches the caller.
    try {
        Connect("PRAGMA locking_mode = NORMAL");
    } catch (const std::runtime_error&) {
        // Sharing the file takes a side file, for which a full disk has no room.
        Connect("PRAGMA locking_mode = EXCLUSIVE");
    }
}

void KeyValueDatabase::Connect(const char* lockingMode) {
    // On the second try this closes the first connection, so that its locks are gone before the
    // file is opened again.
    _connection.reset();
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(_file.c_str(), &connection);
    // SQLite can hand over a connection even when opening fails. It is owned before the check,
    // which reads the message from it and may throw.
    _connection.reset(connection);
    Check(result);
    Execute(lockingMode);
    // A commit then costs no wait for the disk, and a power cut can lose the last ones but harm none.
    Execute("PRAGMA synchronous = NORMAL");
    // The locking mode has to be set before this: WAL does without its shared-memory file only if
    // the lock is exclusive from the first access.
    Execute("PRAGMA journal_mode = WAL");
    Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

KeyValueDatabase::Entries KeyValueDatabase::ReadAll() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    Check(sqlite3_step(check.get()));
    // The check yields one row, which is "ok" or the first problem found.
    if (const std::string verdict = TextAt(check.get(), 0); verdict != "ok") throw Corrupt(verdict);

    Entries entries;
    const Statement row = Prepare("SELECT key, value FROM entries");
    while (Check(sqlite3_step(row.get())) == SQLITE_ROW) entries[TextAt(row.get(), 0)] = TextAt(row.get(), 1);
    return entries;
}

void KeyValueDatabase::Write(const std::set<std::string>& keys, const Entries& entries) {
    try {
        // Takes the write lock at the start, not at the first change.
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (const auto entry = entries.find(key); entry != entries.end()) {
                Execute("INSERT OR REPLACE INTO entries VALUES (?, ?)", {key, entry->second});
            } else {
                Execute("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        Execute("COMMIT");
    } catch (const std::runtime_error&) {
        // The result is ignored: if BEGIN failed there is nothing to roll back, and the first
        // error is the one to pass on.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

KeyValueDatabase::Statement KeyValueDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void KeyValueDatabase::Execute(const char* sql, std::initializer_list<std::string_view> arguments) {
    const Statement statement = Prepare(sql);
    int index = 0;
    for (const std::string_view text : arguments) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the texts must live until the
        // step below.
        Check(sqlite3_bind_text64(statement.get(), ++index, text.data(), text.size(), SQLITE_STATIC,
                                  SQLITE_UTF8));
    }
    Check(sqlite3_step(statement.get()));
}

int KeyValueDatabase::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    const std::string message = fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get()));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw Corrupt(message);
    throw std::runtime_error(message);
}

}  // namespace qv
