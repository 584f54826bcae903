#pragma once

#include "core/config/base_config.h"
#include "core/util/min_max_int.h"

namespace qv {

// The bonus for a word that brings the streak into this range.
struct ComboStreakModel {
    MinMaxInt range;
    int points = 0;
    QV_FIELDS(range, points)

    bool InRange(int streak) const { return range.InRange(streak); }
};
using ComboStreak = ComboStreakModel;

struct HappinessSettingsModel {
    bool isComboViewEnable = false;
    int pointsPerLetter = 0;
    std::vector<ComboStreakModel> combos;
    QV_FIELDS(isComboViewEnable, pointsPerLetter, combos)

    // Of the first band that holds the streak; 0 when none does.
    int ComboPoints(int streak) const {
        for (const ComboStreak& combo : combos) {
            if (combo.InRange(streak)) return combo.points;
        }
        return 0;
    }
};
using HappinessSettings = HappinessSettingsModel;

struct HappinessPointsConfig : SettingsConfig<HappinessSettingsModel> {
    HappinessPointsConfig() : SettingsConfig("happiness_points_setup") {}
};

}  // namespace qv
