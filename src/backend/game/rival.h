#pragma once

#include <string>
#include <vector>

#include "backend/server_options.h"

namespace qv::backend {

// A simulated player, who sits down to play at a steady rhythm. The score is a function of the time,
// so nothing about a rival is stored.
struct Rival {
    std::string nickname;
    UnixMs firstSitting = 0;
    UnixMs sittingInterval = 1;
    std::int64_t pointsPerSitting = 1;

    // Never falls as time passes.
    std::int64_t ScoreAt(UnixMs time) const;
};

// From devoted to occasional, all with some months of play behind them at `foundedAt`.
std::vector<Rival> MakeRivals(std::uint64_t seed, UnixMs foundedAt);

}  // namespace qv::backend
