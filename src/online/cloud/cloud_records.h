#pragma once

#include <algorithm>
#include <limits>

#include "core/records/archive.h"

// The records of the realtime database, one to a user. Times are Unix seconds.
namespace qv::online {

struct PlayerProfileModel {
    std::string name;
    QV_FIELDS(name)
};
using PlayerProfile = PlayerProfileModel;

struct PlayerScoreModel {
    int score = 0;
    std::int64_t updateTimeUtc = 0;
    QV_FIELDS(score, updateTimeUtc)

    int Score() const { return score; }
};
using PlayerScore = PlayerScoreModel;

struct LeaderboardScoreModel {
    bool isCollected = false;  // written back as it was read
    int score = 0;             // the all-time total
    int startMonthWithScore = 0;
    std::int64_t updateTimeUtc = 0;
    QV_FIELDS(isCollected, score, startMonthWithScore, updateTimeUtc)

    // The month's gain.
    int Score() const {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{score} - startMonthWithScore,
                                                         Limits::min(), Limits::max()));
    }
};
using LeaderboardScore = LeaderboardScoreModel;

}  // namespace qv::online
