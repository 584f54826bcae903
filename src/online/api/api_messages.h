/*
 * Gives the server's addresses and the records that are turned into JSON and back, each through
 * its QV_FIELDS list. Paths carry no leading slash, because Endpoint() puts one between the server
 * address and the path. Login sends CredentialsModel and registration sends AuthRegisterDto; both
 * answers are read as AuthResponse, and the JwtModel inside it then authorizes the other requests.
 */
#pragma once

#include "core/online/leaderboard_data.h"
#include "core/util/secure_random.h"
#include "online/api/api_response.h"

// What the game and its server say to each other; docs/server.md has the table.
namespace qv::online {

namespace paths {
inline constexpr std::string_view kLogin = "auth/login";
inline constexpr std::string_view kRegister = "auth/register";
inline constexpr std::string_view kPlayer = "player";
inline constexpr std::string_view kUpdatePlayer = "player/update";
inline constexpr std::string_view kUpdateNickname = "profile/update-nickname";
inline constexpr std::string_view kGlobalLeaderboard = "leaderboard/global";
inline constexpr std::string_view kMonthlyLeaderboard = "leaderboard/monthly";
inline constexpr std::string_view kResults = "leaderboard/results";
inline constexpr std::string_view kCompleteResult = "leaderboard/complete-result";
}  // namespace paths

// The installation's account. The player never sees it.
struct CredentialsModel {
    std::string username;
    std::string password;
    QV_FIELDS(username, password)

    static CredentialsModel Generate() {
        // Each call makes a different pair, so the caller must keep the one it registers with.
        return {SecureRandom::GenerateUUID(), SecureRandom::GenerateKey(8)};
    }
};

struct AuthRegisterDto {
    std::string login;
    std::string password;
    std::string nickname;
    std::string platform;
    std::string language;
    int score = 0;
    QV_FIELDS(login, password, nickname, platform, language, score)
};

struct PlayerDTO {
    std::string nickname;  // empty in an update, which keeps the name
    int coins = 0;
    int score = 0;  // happiness points
    QV_FIELDS(nickname, coins, score)
};

struct UpdateProfileNicknameDTO {
    std::string nickname;
    QV_FIELDS(nickname)
};

struct LeaderboardCompleteResultDTO {
    int resultId = 0;
    QV_FIELDS(resultId)
};

struct JwtModel {
    std::string token;
    std::int64_t expiredAt = 0;  // Unix milliseconds
    QV_FIELDS(token, expiredAt)

    // The value of the Authorization header.
    std::string Token() const { return token.empty() ? "" : "Bearer " + token; }
    DateTime ExpiredAtUtc() const {
        // With no expiry the result is MinValue, so IsJwtValid() takes the token for an expired
        // one and a refresh follows.
        return expiredAt > 0 ? DateTime::FromUnixMilliseconds(expiredAt) : DateTime::MinValue();
    }
};

// Hides the IsComplete() of DataResponse without being virtual. It works because Parse<T>() calls
// it on the exact type T, so an empty token makes the whole answer count as none.
struct AuthResponse : DataResponse<JwtModel> {
    bool IsComplete() const { return data && !data->token.empty(); }
};
using PlayerResponse = DataResponse<PlayerDTO>;
using LeaderboardResponse = DataResponse<LeaderboardDTO>;
using LeaderboardResultsResponse = DataResponse<LeaderboardMemberResultsDTO>;

}  // namespace qv::online
