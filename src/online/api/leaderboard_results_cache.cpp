/*
 * Keeps the last results answer in memory and on disk, and carries its collected marks over to the
 * next one. Each operation first awaits the load begun at construction, so none works on data that
 * has yet to arrive.
 */
#include "online/api/leaderboard_results_cache.h"

#include "core/time/time_util.h"

namespace qv::online {

Task<std::optional<LeaderboardMemberResultsDTO>> LeaderboardResultsCache::ReadAsync(DateTime serverTimeUtc) {
    co_await _loading;
    const std::optional<LeaderboardResultsResponse>& cached = _file.Data();
    // An answer from 20 May serves until 1 June begins; after that it counts as absent, though it
    // stays stored.
    if (!cached || serverTimeUtc >= TimeUtil::ToNextMonthDateUtc(cached->FromTimestamp()))
        co_return std::nullopt;
    co_return cached->data;
}

Task<LeaderboardMemberResultsDTO> LeaderboardResultsCache::StoreAsync(LeaderboardResultsResponse answer) {
    co_await _loading;
    LeaderboardMemberResultsDTO& fresh = answer.data.value();
    for (LeaderboardResultsDTO& result : fresh.results) {
        const LeaderboardResultsDTO* known = Find(result.resultId);
        if (known && known->isCollected) result.SetCollected();
    }
    // The marks must be copied before this, because Update replaces the very records that Find
    // reads them from.
    _file.Update(answer);
    _file.SaveAsync();
    co_return std::move(fresh);
}

Routine LeaderboardResultsCache::SetCollectedAsync(int resultId) {
    co_await _loading;
    if (LeaderboardResultsDTO* result = Find(resultId)) {
        result->SetCollected();
        co_await _file.SaveAsync();
    }
}

Routine LeaderboardResultsCache::ClearAsync() {
    co_await _loading;
    _file.Update(std::nullopt);
    co_await _file.DeleteAsync();
}

// Points into the cached copy, so a mark set through it is saved with the file. Do not hold it
// across an Update.
LeaderboardResultsDTO* LeaderboardResultsCache::Find(int resultId) {
    std::optional<LeaderboardResultsResponse>& cached = _file.Data();
    if (!cached || !cached->data) return nullptr;
    const auto found = std::ranges::find(cached->data->results, resultId, &LeaderboardResultsDTO::resultId);
    return found == cached->data->results.end() ? nullptr : &*found;
}

}  // namespace qv::online
