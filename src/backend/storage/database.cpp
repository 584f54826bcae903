/*
 * Wraps one SQLite connection, which the constructor opens, restricts to its owner, gives its
 * tables and checks for damage. Run carries a statement from preparing through binding to reading
 * its rows, and Transact puts several such calls under one commit. SQLite's result codes pass
 * through Check, which turns a failure into an exception, except where a failure is deliberately
 * ignored.
 */
#include "backend/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace qv::backend {
namespace {

// Executed at each start, so every statement must be harmless on a file that already has its
// tables. IF NOT EXISTS leaves an old table as it is: a column added here does not reach existing
// files. The journal mode comes before BEGIN because SQLite cannot switch to WAL inside a
// transaction.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS world (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        founded_at INTEGER NOT NULL,
        seed INTEGER NOT NULL,
        month_start INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        login TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        password_salt TEXT NOT NULL,
        password_cost INTEGER NOT NULL,
        nickname TEXT NOT NULL,
        platform TEXT NOT NULL,
        language TEXT NOT NULL,
        coins INTEGER NOT NULL DEFAULT 0,
        score INTEGER NOT NULL,
        score_at_month_start INTEGER NOT NULL DEFAULT 0,
        is_seen_this_month INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY,
        player_id INTEGER NOT NULL REFERENCES players,
        expires_at INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS results (
        id INTEGER PRIMARY KEY,
        player_id INTEGER NOT NULL REFERENCES players,
        month_start INTEGER NOT NULL,
        place INTEGER NOT NULL,
        is_collected INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS reports (
        id INTEGER PRIMARY KEY,
        kind TEXT NOT NULL,
        received_at INTEGER NOT NULL,
        body TEXT NOT NULL);
    COMMIT;
)";

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

// Whatever is not text is read as an integer, so NULL becomes 0. Text is copied, since SQLite's
// pointer lasts only until the next step.
Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(text, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, column)));
        }
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : _name(file), _connection(nullptr, sqlite3_close) {
    using std::filesystem::perms;
    // Opening the file reports whatever goes wrong with the folder.
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);

    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the check, because sqlite3_open usually hands back a connection even when it
    // fails: Check reads the message from it, and it must still be closed.
    _connection.reset(connection);
    Check(result);
    permissions(file, perms::owner_read | perms::owner_write, ignored);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);

    // Waiting for the disk is most of the cost of starting, and an empty file has nothing to lose.
    Run(is_empty(file) ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    // Run would prepare only the first statement of the script.
    Check(sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr));
    Run("PRAGMA synchronous = NORMAL");
    if (const std::string verdict = Run("PRAGMA quick_check(1)").at(0).Text(0); verdict != "ok")
        throw CorruptDatabase(_name + ": " + verdict);
    // Stopping need not wait for the disk either: the next start reads the log.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, including a throw from a bind or a step.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        // SQLite numbers parameters from 1, hence the increment before use. SQLITE_STATIC makes no
        // copy, so the caller's text must stay alive until Run returns.
        Check(text ? sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()),
                                       SQLITE_STATIC)
                   : sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // The loop also ends on an error, such as a broken constraint; only SQLITE_DONE means that all
    // rows were read.
    Check(result);
    return rows;
}

void Database::Transact(const std::function<void()>& work) {
    // Takes the write lock at once, so a wait for another writer happens before `work` has begun.
    // It stands outside the try because a failed BEGIN leaves nothing to roll back. Calls cannot
    // be nested: SQLite refuses a BEGIN inside a transaction.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Bypasses Run, whose exception would replace the one being passed on. The result is
        // ignored, as SQLite may have rolled back by itself.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Read before any other call on the connection, which could overwrite the message.
    const std::string message = _name + ": " + sqlite3_errmsg(_connection.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw CorruptDatabase(message);
    throw std::runtime_error(message);
}

}  // namespace qv::backend
