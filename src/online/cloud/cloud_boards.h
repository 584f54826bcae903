#pragma once

#include <map>

#include "core/online/leaderboard_data.h"
#include "online/cloud/cloud_records.h"

// Leaderboards out of the records of the realtime database.
namespace qv::online {

inline constexpr std::size_t kBoardSize = 50;

using Profiles = std::map<std::string, PlayerProfile>;

struct RankedScore {
    std::string userId;
    int score = 0;
    std::int64_t updateTimeUtc = 0;
};

// The best first; of equals, whoever got there first.
template <class T>
std::vector<RankedScore> Rank(const std::map<std::string, T>& records) {
    std::vector<RankedScore> ranking;
    ranking.reserve(records.size());
    for (const auto& [id, record] : records) ranking.push_back({id, record.Score(), record.updateTimeUtc});
    std::ranges::stable_sort(ranking, [](const RankedScore& a, const RankedScore& b) {
        return a.score != b.score ? a.score > b.score : a.updateTimeUtc < b.updateTimeUtc;
    });
    return ranking;
}

// The top places, then the player's own if it is below them. A user without a profile takes no place.
std::vector<LeaderboardEntryDTO> MakeBoard(const std::vector<RankedScore>& ranking, const Profiles& profiles,
                                           const std::string& playerId);

// Fills a short board with last month's best, at a score of 0.
void PadBoard(std::vector<LeaderboardEntryDTO>& board, const std::vector<RankedScore>& lastMonth,
              const Profiles& profiles, const std::string& playerId);

}  // namespace qv::online
