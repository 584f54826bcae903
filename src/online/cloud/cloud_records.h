#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "core/records/archive.h"

// The records of the realtime database, one to a user. Times are Unix seconds.
namespace qv::online {

// Each record's ToString is its line in the diagnostics.

struct PlayerProfileModel {
    std::string name;
    QV_FIELDS(name)

    std::string ToString() const { return "PlayerProfileModel { name : " + name + " }"; }
};
using PlayerProfile = PlayerProfileModel;

struct PlayerScoreModel {
    int score = 0;
    std::int64_t updateTimeUtc = 0;
    QV_FIELDS(score, updateTimeUtc)

    int Score() const { return score; }
    std::string ToString() const {
        return fmt::format("PlayerScoreModel {{ value : {} | updateTimeUtc : {} }}", score, updateTimeUtc);
    }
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
    std::string ToString() const {
        return fmt::format(
            "LeaderboardScoreModel {{ isCollected : {} | score : {} | startMonthWithScore : {} | "
            "updateTimeUtc : "
            "{} }}",
            isCollected ? "True" : "False", score, startMonthWithScore, updateTimeUtc);
    }
};
using LeaderboardScore = LeaderboardScoreModel;

}  // namespace qv::online
