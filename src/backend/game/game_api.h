#pragma once

#include "backend/game/accounts.h"
#include "backend/game/leaderboards.h"
#include "backend/http/message.h"

namespace qv::backend {

// The game server's paths: turns their messages into calls on the accounts and the leaderboards.
class GameApi {
public:
    GameApi(Database& database, const ServerOptions& options)
        : _accounts(database, options), _leaderboards(database, options) {}

    // None when the request is for none of them.
    std::optional<Response> Answer(const Request& request, UnixMs now);

private:
    struct Call {
        const Request& request;
        UnixMs now;
        PlayerId player = 0;  // the token's owner, on the paths that need a token
    };

    Json LogIn(const Call& call);
    Json Register(const Call& call);
    Json Player(const Call& call);
    Json UpdatePlayer(const Call& call);
    Json UpdateNickname(const Call& call);
    Json GlobalBoard(const Call& call);
    Json MonthlyBoard(const Call& call);
    Json Results(const Call& call);
    Json CompleteResult(const Call& call);

    Json SignIn(PlayerId player, UnixMs now);

    Accounts _accounts;
    Leaderboards _leaderboards;
};

}  // namespace qv::backend
