/*
 * Keeps players and their tokens in the database and throws a Refusal when a login, password or
 * token does not hold. Register and LogIn lead to a player id, IssueToken gives a token for that
 * id, and Authenticate turns the token back into the id on later requests. Passwords are stored as
 * salted scrypt hashes and tokens as SHA-256 hashes, so the tables hold neither in plain form.
 */
#include "backend/game/accounts.h"

#include "backend/http/message.h"
#include "backend/storage/database.h"
#include "backend/storage/secrets.h"

namespace qv::backend {

Accounts::Accounts(Database& database, const ServerOptions& options)
    : _database(database), _scryptCost(options.scryptCost), _tokenLifetime(options.tokenLifetime) {}

PlayerId Accounts::Register(const Registration& registration) {
    const auto& [login, password, nickname, platform, language, score] = registration;
    // For a login that exists the password must match, and the other fields of the registration
    // are ignored.
    if (!_database.Run("SELECT id FROM players WHERE login = ?", {login}).empty())
        return LogIn(login, password);

    const std::string salt = RandomHex(16);
    const auto rows = _database.Run(
        "INSERT INTO players (login, password_hash, password_salt, password_cost, nickname, platform, "
        "language, score) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
        {login, ScryptHex(password, salt, _scryptCost), salt, _scryptCost, nickname, platform, language,
         score});
    return rows.at(0).Int(0);
}

PlayerId Accounts::LogIn(const std::string& login, const std::string& password) {
    const auto rows = _database.Run(
        "SELECT id, password_hash, password_salt, password_cost FROM players WHERE login = ?", {login});
    if (rows.empty()) throw Refusal(404, "USER_NOT_FOUND");
    const Database::Row& row = rows.front();
    // The cost comes from the row, so a password hashed under another setting still matches after
    // the option changes.
    if (!SecretsMatch(row.Text(1), ScryptHex(password, row.Text(2), static_cast<int>(row.Int(3))))) {
        throw Refusal(401, "WRONG_PASSWORD");
    }
    return row.Int(0);
}

Token Accounts::IssueToken(PlayerId player, UnixMs now) {
    Token token{RandomHex(32), now + _tokenLifetime.count()};
    // Clears the expired tokens of all players to keep the table small. Authenticate checks the
    // expiry itself and does not rely on this.
    _database.Run("DELETE FROM tokens WHERE expires_at <= ?", {now});
    // The token's text exists only in the returned value and cannot be recovered from the row.
    _database.Run("INSERT INTO tokens (hash, player_id, expires_at) VALUES (?, ?, ?)",
                  {Sha256Hex(token.text), player, token.expiresAt});
    return token;
}

PlayerId Accounts::Authenticate(std::string_view authorization, UnixMs now) {
    constexpr std::string_view kScheme = "Bearer ";
    if (authorization.starts_with(kScheme)) {
        const auto rows = _database.Run("SELECT player_id FROM tokens WHERE hash = ? AND expires_at > ?",
                                        {Sha256Hex(authorization.substr(kScheme.size())), now});
        if (!rows.empty()) return rows.front().Int(0);
    }
    throw Refusal(401, "INVALID_TOKEN");
}

Profile Accounts::ProfileOf(PlayerId player) {
    const auto row = _database.Run("SELECT nickname, coins, score FROM players WHERE id = ?", {player}).at(0);
    return {row.Text(0), row.Int(1), row.Int(2)};
}

void Accounts::SetNickname(PlayerId player, const std::string& nickname) {
    _database.Run("UPDATE players SET nickname = ? WHERE id = ?", {nickname, player});
}

void Accounts::SetProgress(PlayerId player, std::int32_t coins, std::int32_t score) {
    _database.Run("UPDATE players SET coins = ?, score = ? WHERE id = ?", {coins, score, player});
}

}  // namespace qv::backend
