#pragma once

#include "core/levels/level_stat.h"

namespace qv {

// For each level, an estimate of the share of players who solve it. One table serves both languages.
struct PlayersStatsModel {
    bool isEnable = false;
    std::vector<LevelStatModel> levelStats;
    QV_FIELDS(isEnable, levelStats)

    // Null when the table has no such row.
    const LevelStat* Find(int chapter, int level) const {
        for (const LevelStat& row : levelStats) {
            if (row.chapter == chapter && row.level == level) return &row;
        }
        return nullptr;
    }
};
using PlayersStats = PlayersStatsModel;

}  // namespace qv
