#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

// The SQLite file behind the key-value store. Every failure raises.
class KeyValueDatabase {
public:
    using Entries = std::map<std::string, std::string>;

    struct Corrupt : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit KeyValueDatabase(std::filesystem::path file);

    Entries ReadAll();

    // One transaction that gives each of `keys` its value in `entries`, or deletes it if it has none.
    void Write(const std::set<std::string>& keys, const Entries& entries);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Connect(const char* lockingMode);
    Statement Prepare(const char* sql);
    void Execute(const char* sql, std::initializer_list<std::string_view> arguments = {});
    int Check(int result) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace qv
