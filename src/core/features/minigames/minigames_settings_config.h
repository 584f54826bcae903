#pragma once

#include <algorithm>

#include "core/config/base_config.h"

namespace qv {

struct MinigamesSettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    int levelsDelay = 0;          // read it through LevelsDelay
    std::vector<int> playLevels;  // part of the remote format; no rule reads it
    QV_FIELDS(isEnable, levelRequired, levelsDelay, playLevels)

    int LevelsDelay() const { return std::max(levelsDelay, 1); }
};
using MinigamesSettings = MinigamesSettingsModel;

struct MinigamesSettingsConfig : FeatureSettingsConfig<MinigamesSettingsModel> {
    MinigamesSettingsConfig() : FeatureSettingsConfig("minigames_setup") {}
};

}  // namespace qv
