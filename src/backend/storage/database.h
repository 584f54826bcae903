#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace qv::backend {

struct CorruptDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The server's SQLite file and its tables. For one thread at a time; failures throw std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    struct Row {
        std::vector<std::variant<std::int64_t, std::string>> columns;

        std::int64_t Int(int column) const { return std::get<std::int64_t>(columns.at(column)); }
        const std::string& Text(int column) const { return std::get<std::string>(columns.at(column)); }
    };

    // Makes the file, readable by its owner only, and its folder when they are missing.
    explicit Database(const std::filesystem::path& file);

    // Runs one statement with `parameters` bound to its question marks.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

    // Keeps all that `work` changes or, when it throws, none of it.
    void Transact(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::string _name;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace qv::backend
