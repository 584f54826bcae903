/*
 * Turns ranked records into board rows: MakeBoard gives out the places, and PadBoard then fills a
 * short board up to kBoardSize.
 */
#include "online/cloud/cloud_boards.h"

namespace qv::online {

std::vector<LeaderboardEntryDTO> MakeBoard(const std::vector<RankedScore>& ranking, const Profiles& profiles,
                                           const std::string& playerId) {
    std::vector<LeaderboardEntryDTO> board;
    int place = 0;
    for (const RankedScore& row : ranking) {
        const auto profile = profiles.find(row.userId);
        if (profile == profiles.end()) continue;
        // Counted after the profile check, so places have no gaps: if the second of three users
        // has no profile, the third gets place 2.
        ++place;
        const bool isPlayer = row.userId == playerId;
        // The loop runs on past a full board to find the player, who at place 73 becomes the 51st
        // row.
        if (isPlayer || board.size() < kBoardSize)
            board.push_back({isPlayer, profile->second.name, place, row.score});
    }
    return board;
}

void PadBoard(std::vector<LeaderboardEntryDTO>& board, const std::vector<RankedScore>& lastMonth,
              const Profiles& profiles, const std::string& playerId) {
    for (const RankedScore& row : lastMonth) {
        if (board.size() >= kBoardSize) return;
        if (row.userId == playerId) continue;
        const auto profile = profiles.find(row.userId);
        // Places run on from the rows present: after 12 rows comes 13.
        board.push_back({.nickname = profile == profiles.end() ? "unknown" : profile->second.name,
                         .place = static_cast<int>(board.size()) + 1});
    }
}

}  // namespace qv::online
