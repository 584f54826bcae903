#pragma once

#include "core/records/archive.h"
#include "core/time/date_time.h"

namespace qv {

// The leaderboards as the game server sends them.

struct LeaderboardEntryDTO {
    bool isPlayer = false;
    std::string nickname;
    int place = 0;  // from 1
    int score = 0;
    QV_FIELDS(isPlayer, nickname, place, score)

    // Only the player's own row can be renamed.
    void SetNickname(std::string value) {
        if (isPlayer) nickname = std::move(value);
    }
};

struct LeaderboardDTO {
    std::vector<LeaderboardEntryDTO> entries;
    QV_FIELDS(entries)
};

// How the player did in a month that has ended.
struct LeaderboardResultsDTO {
    bool isRewarded = false;  // the place earns a prize
    bool isCollected = false;
    int resultId = 0;
    int place = 0;
    std::int64_t eventStartAt = 0;  // Unix milliseconds
    QV_FIELDS(isRewarded, isCollected, resultId, place, eventStartAt)

    // The start of that month; the present when the server sent none.
    DateTime EventStartAtUtc(DateTime utcNow) const {
        return eventStartAt == 0 ? utcNow : DateTime::FromUnixMilliseconds(eventStartAt);
    }
    void SetCollected() { isCollected = true; }
};

struct LeaderboardMemberResultsDTO {
    std::vector<LeaderboardResultsDTO> results;
    QV_FIELDS(results)
};

}  // namespace qv
