#pragma once

#include <optional>

#include "backend/game/accounts.h"
#include "backend/game/rival.h"

namespace qv::backend {

struct Standing {
    std::optional<PlayerId> player;  // none for a rival
    std::string nickname;
    std::int64_t score = 0;
    int place = 0;
};

struct MonthResult {
    std::int64_t id = 0;
    UnixMs monthStart = 0;
    std::int64_t place = 0;
    bool isCollected = false;

    bool IsRewarded() const { return place <= 10; }
};

// The all-time board, the board of the calendar month (UTC), and the results of finished months.
// Boards are whole and best first; of equal scores the older account is ahead.
class Leaderboards {
public:
    Leaderboards(Database& database, const ServerOptions& options);

    // If the running month is over, turns its board into results and starts the month of `now`.
    void Settle(UnixMs now);
    // Enters the player for the running month. Nobody wins a month in which they stayed away.
    void MarkSeen(PlayerId player);

    std::vector<Standing> AllTime(UnixMs now);
    std::vector<Standing> Monthly(UnixMs now);

    // Oldest first.
    std::vector<MonthResult> ResultsOf(PlayerId player);
    // False when the player has no such result.
    bool Collect(PlayerId player, std::int64_t resultId);

private:
    UnixMs RunningMonth();
    std::vector<Standing> Rank(const char* playersSql,
                               const std::function<std::int64_t(const Rival&)>& scoreOf);

    Database& _database;
    std::vector<Rival> _rivals;
};

}  // namespace qv::backend
