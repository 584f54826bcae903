#pragma once

#include <string>

#include "backend/server_options.h"

namespace qv::backend {

class Database;

using PlayerId = std::int64_t;

struct Registration {
    std::string login;
    std::string password;
    std::string nickname;
    std::string platform;
    std::string language;
    std::int32_t score = 0;
};

struct Profile {
    std::string nickname;
    std::int64_t coins = 0;
    std::int64_t score = 0;
};

struct Token {
    std::string text;
    UnixMs expiresAt = 0;
};

// Players, their passwords and their tokens. Whoever cannot prove who they are gets a Refusal.
class Accounts {
public:
    Accounts(Database& database, const ServerOptions& options);

    // Repeating a registration signs in, since the first answer may have been lost.
    PlayerId Register(const Registration& registration);
    PlayerId LogIn(const std::string& login, const std::string& password);

    Token IssueToken(PlayerId player, UnixMs now);
    // Takes the value of the "Authorization" header.
    PlayerId Authenticate(std::string_view authorization, UnixMs now);

    Profile ProfileOf(PlayerId player);
    void SetNickname(PlayerId player, const std::string& nickname);
    void SetProgress(PlayerId player, std::int32_t coins, std::int32_t score);

private:
    Database& _database;
    int _scryptCost;
    std::chrono::milliseconds _tokenLifetime;
};

}  // namespace qv::backend
