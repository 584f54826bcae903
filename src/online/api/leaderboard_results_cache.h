#pragma once

#include "core/records/file_storage.h"
#include "online/api/api_messages.h"

namespace qv::online {

// The server's last answer about the player's finished months. Until the server has heard that a prize was
// collected, the mark in here keeps it from being offered again. The file is read once and every change is
// made to that one copy: no two operations can undo each other.
class LeaderboardResultsCache : public Object {
public:
    LeaderboardResultsCache() : _loading(_file.LoadAsync()) {}

    // Nothing once the month in which they were fetched is over.
    Task<std::optional<LeaderboardMemberResultsDTO>> ReadAsync(DateTime serverTimeUtc);

    // Keeps a fresh answer, and gives its results with the marks of the old one carried over.
    Task<LeaderboardMemberResultsDTO> StoreAsync(LeaderboardResultsResponse answer);

    Routine SetCollectedAsync(int resultId);
    Routine ClearAsync();

private:
    LeaderboardResultsDTO* Find(int resultId);

    CacheFileStorage<LeaderboardResultsResponse> _file{"leaderboard/results"};
    RoutineHandle _loading;
};

}  // namespace qv::online
