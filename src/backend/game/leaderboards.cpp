/*
 * Ranks players from the database together with rivals computed from the clock, and turns each
 * settled month into stored results. The world row holds the start of the running month, and a
 * player's monthly score is what they gained since the score saved at the last settling. Settle
 * has to run before the boards are read or players are marked, or the new month would still count
 * as the old one.
 */
#include "backend/game/leaderboards.h"

#include <algorithm>

#include "backend/storage/database.h"

namespace qv::backend {
namespace {

UnixMs MonthStart(UnixMs time, int monthsLater = 0) {
    using namespace std::chrono;
    const year_month_day date(floor<days>(sys_time<milliseconds>(milliseconds(time))));
    // Adding months carries into the next year, so December plus one gives January.
    const sys_days first = (date.year() / date.month() + months(monthsLater)) / 1;
    return milliseconds(first.time_since_epoch()).count();
}

}  // namespace

Leaderboards::Leaderboards(Database& database, const ServerOptions& options) : _database(database) {
    const UnixMs now = options.clock();
    // The row is written once. On a database that already has it, the stored seed and founding
    // time are used below instead of the options, so the rivals stay the same across restarts.
    _database.Run("INSERT OR IGNORE INTO world (id, founded_at, seed, month_start) VALUES (1, ?, ?, ?)",
                  {now, static_cast<std::int64_t>(options.seed), MonthStart(now)});
    if (options.hasRivals) {
        const auto world = _database.Run("SELECT seed, founded_at FROM world").at(0);
        _rivals = MakeRivals(world.Int(0), world.Int(1));
    }
}

void Leaderboards::Settle(UnixMs now) {
    const UnixMs start = RunningMonth();
    const UnixMs end = MonthStart(start, 1);
    if (now < end) return;
    // One transaction covers the results, the reset and the new month, so a failure midway cannot
    // leave a month recorded but still running.
    _database.Transact([&] {
        // Ranks as of the month's end, so points that rivals earn later do not count. It must come
        // before the reset, which wipes the marks and starting scores it reads.
        for (const Standing& standing : Monthly(end)) {
            if (!standing.player) continue;
            _database.Run("INSERT INTO results (player_id, month_start, place) VALUES (?, ?, ?)",
                          {*standing.player, start, standing.place});
        }
        _database.Run("UPDATE players SET score_at_month_start = score, is_seen_this_month = 0");
        // Jumps straight to the current month: if March was running and it is now June, March gets
        // results while April and May get none.
        _database.Run("UPDATE world SET month_start = ?", {MonthStart(now)});
    });
}

void Leaderboards::MarkSeen(PlayerId player) {
    _database.Run("UPDATE players SET is_seen_this_month = 1 WHERE id = ? AND NOT is_seen_this_month",
                  {player});
}

std::vector<Standing> Leaderboards::AllTime(UnixMs now) {
    return Rank("SELECT id, nickname, score FROM players ORDER BY id",
                [&](const Rival& rival) { return rival.ScoreAt(now); });
}

// A total can be set lower than it was at the month's start, and such a player counts as 0 rather
// than negative.
std::vector<Standing> Leaderboards::Monthly(UnixMs now) {
    const UnixMs start = RunningMonth();
    return Rank(
        "SELECT id, nickname, max(score - score_at_month_start, 0) FROM players "
        "WHERE is_seen_this_month ORDER BY id",
        [&](const Rival& rival) { return rival.ScoreAt(now) - rival.ScoreAt(start); });
}

std::vector<MonthResult> Leaderboards::ResultsOf(PlayerId player) {
    std::vector<MonthResult> results;
    for (const auto& row : _database.Run(
             "SELECT id, month_start, place, is_collected FROM results WHERE player_id = ? ORDER BY id",
             {player})) {
        results.push_back({row.Int(0), row.Int(1), row.Int(2), row.Int(3) != 0});
    }
    return results;
}

bool Leaderboards::Collect(PlayerId player, std::int64_t resultId) {
    const auto changed =
        _database.Run("UPDATE results SET is_collected = 1 WHERE id = ? AND player_id = ? RETURNING id",
                      {resultId, player});
    return !changed.empty();
}

UnixMs Leaderboards::RunningMonth() {
    return _database.Run("SELECT month_start FROM world").at(0).Int(0);
}

// Rivals without points are left out, but players with 0 stay. Rivals are added first and the sort
// is stable, so a rival stands ahead of a player with an equal score. Places are not shared:
// scores 90, 70, 70 get 1, 2, 3.
std::vector<Standing> Leaderboards::Rank(const char* playersSql,
                                         const std::function<std::int64_t(const Rival&)>& scoreOf) {
    std::vector<Standing> board;
    for (const Rival& rival : _rivals) {
        if (const std::int64_t score = scoreOf(rival); score > 0)
            board.push_back({{}, rival.nickname, score});
    }
    for (const auto& row : _database.Run(playersSql)) board.push_back({row.Int(0), row.Text(1), row.Int(2)});

    std::ranges::stable_sort(board, std::greater(), &Standing::score);
    int place = 0;
    for (Standing& standing : board) standing.place = ++place;
    return board;
}

}  // namespace qv::backend
