/*
 * Finds the route for a request, brings the leaderboards up to date, checks the token where the
 * route asks for one, and wraps the handler's JSON in a success response. Handlers read their
 * fields from the body, or the row count from the query, and leave the work to the accounts and
 * leaderboards. Bad input and failed checks leave as a thrown Refusal, which is not caught here.
 * The time is taken once per request and passed along in the Call, so settling, ranking and the
 * answer's time stamp agree.
 */
#include "backend/game/game_api.h"

#include <nlohmann/json.hpp>

namespace qv::backend {
namespace {

// Counted in bytes, not characters: a nickname in Cyrillic, at two bytes a letter in UTF-8, has
// room for 64 letters.
constexpr std::size_t kMaxTextSize = 128;
constexpr int kDefaultRowCount = 50;

int RowCount(const Request& request) {
    const auto text = request.query.find("count");
    // A count that cannot be read becomes -1, so "abc" and "-5" get the same refusal. Zero is
    // allowed and leaves just the player's own row.
    const int count = text == request.query.end() ? kDefaultRowCount : ParseInt(text->second).value_or(-1);
    if (count < 0) throw Refusal(400, "INVALID_COUNT");
    return count;
}

// The first places, followed by the player's own row when it is not among them.
Json BoardJson(const std::vector<Standing>& board, int rowCount, PlayerId player) {
    Json entries = Json::array();
    for (const Standing& standing : board) {
        // A rival's standing holds no player id, and an empty optional never equals an id.
        const bool isPlayer = standing.player == player;
        // With a row count of 50, a player in place 73 gets 51 entries, and a player in place 12
        // gets 50. The board is sorted by place, so the extra row comes last.
        if (standing.place > rowCount && !isPlayer) continue;
        entries.push_back({{"isPlayer", isPlayer},
                           {"nickname", standing.nickname},
                           {"place", standing.place},
                           {"score", standing.score}});
    }
    return {{"entries", std::move(entries)}};
}

}  // namespace

std::optional<Response> GameApi::Answer(const Request& request, UnixMs now) {
    enum class Access { Anyone, Token };
    static constexpr struct {
        std::string_view method;
        std::string_view path;
        Access access;
        Json (GameApi::*handle)(const Call&);
    } kRoutes[] = {
        {"POST", "/auth/login", Access::Anyone, &GameApi::LogIn},
        {"POST", "/auth/register", Access::Anyone, &GameApi::Register},
        {"GET", "/player", Access::Token, &GameApi::Player},
        {"PATCH", "/player/update", Access::Token, &GameApi::UpdatePlayer},
        {"PATCH", "/profile/update-nickname", Access::Token, &GameApi::UpdateNickname},
        {"GET", "/leaderboard/global", Access::Token, &GameApi::GlobalBoard},
        {"GET", "/leaderboard/monthly", Access::Token, &GameApi::MonthlyBoard},
        {"GET", "/leaderboard/results", Access::Token, &GameApi::Results},
        {"PATCH", "/leaderboard/complete-result", Access::Token, &GameApi::CompleteResult},
    };

    for (const auto& route : kRoutes) {
        if (!request.Is(route.method, route.path)) continue;
        // The game keeps the results it is given until the month of the answer's time stamp is over.
        _leaderboards.Settle(now);
        Call call{request, now};
        if (route.access == Access::Token) {
            call.player = _accounts.Authenticate(request.authorization, now);
            // This must follow Settle, which clears the marks when a month ends; the other way
            // round, the first request of a new month would lose its mark.
            _leaderboards.MarkSeen(call.player);
        }
        return Response::Success(now, (this->*route.handle)(call));
    }
    return std::nullopt;
}

Json GameApi::LogIn(const Call& call) {
    const Fields body(call.request);
    const std::string login = body.Text("username", 1, kMaxTextSize);
    return SignIn(_accounts.LogIn(login, body.Text("password", 1, kMaxTextSize)), call.now);
}

// The platform and language may be empty, but the fields must be present as strings.
Json GameApi::Register(const Call& call) {
    const Fields body(call.request);
    const Registration registration{.login = body.Text("login", 1, kMaxTextSize),
                                    .password = body.Text("password", 1, kMaxTextSize),
                                    .nickname = body.Text("nickname", 1, kMaxTextSize),
                                    .platform = body.Text("platform", 0, kMaxTextSize),
                                    .language = body.Text("language", 0, kMaxTextSize),
                                    .score = body.Int("score")};
    return SignIn(_accounts.Register(registration), call.now);
}

// The sign-in routes need no token and so skip the marking in Answer, which is why it happens
// here.
Json GameApi::SignIn(PlayerId player, UnixMs now) {
    _leaderboards.MarkSeen(player);
    const Token token = _accounts.IssueToken(player, now);
    return {{"token", token.text}, {"expiredAt", token.expiresAt}};
}

Json GameApi::Player(const Call& call) {
    const Profile profile = _accounts.ProfileOf(call.player);
    return {{"nickname", profile.nickname}, {"coins", profile.coins}, {"score", profile.score}};
}

Json GameApi::UpdatePlayer(const Call& call) {
    const Fields body(call.request);
    // All three fields are read before the first write, so a bad one refuses the request with
    // nothing changed. An empty nickname means that the old one stays.
    const std::string nickname = body.Text("nickname", 0, kMaxTextSize);
    _accounts.SetProgress(call.player, body.Int("coins"), body.Int("score"));
    if (!nickname.empty()) _accounts.SetNickname(call.player, nickname);
    return Player(call);
}

Json GameApi::UpdateNickname(const Call& call) {
    _accounts.SetNickname(call.player, Fields(call.request).Text("nickname", 1, kMaxTextSize));
    return Player(call);
}

Json GameApi::GlobalBoard(const Call& call) {
    return BoardJson(_leaderboards.AllTime(call.now), RowCount(call.request), call.player);
}

Json GameApi::MonthlyBoard(const Call& call) {
    return BoardJson(_leaderboards.Monthly(call.now), RowCount(call.request), call.player);
}

Json GameApi::Results(const Call& call) {
    Json results = Json::array();
    for (const MonthResult& result : _leaderboards.ResultsOf(call.player)) {
        results.push_back({{"isRewarded", result.IsRewarded()},
                           {"isCollected", result.isCollected},
                           {"resultId", result.id},
                           {"place", result.place},
                           {"eventStartAt", result.monthStart}});
    }
    return {{"results", std::move(results)}};
}

Json GameApi::CompleteResult(const Call& call) {
    // A result of another player is refused just like one that does not exist. Collecting the same
    // result again succeeds, so a client may repeat the request after losing the answer.
    if (!_leaderboards.Collect(call.player, Fields(call.request).Int("resultId"))) {
        throw Refusal(404, "RESULT_NOT_FOUND");
    }
    return Json::object();
}

}  // namespace qv::backend
