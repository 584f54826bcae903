#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

class DataFiles;
class Platform;

// The phone's store for passwords: one account to a service name. On the desktop each is a file in the
// data folder that only its owner can read.
class SecureStorage {
public:
    struct Account {
        std::string username;
        std::string password;
    };

    explicit SecureStorage(Platform& platform);

    // Nothing when there is none, or when it cannot be read.
    std::optional<Account> Load(std::string_view service) const;

    // False when it could not be written; the earlier account then stays.
    [[nodiscard]] bool Save(std::string_view service, const Account& account);

private:
    DataFiles& _files;
};

}  // namespace qv
