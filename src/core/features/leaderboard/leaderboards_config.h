#pragma once

#include "core/config/base_config.h"

namespace qv {

struct LeaderboardSettingsModel {
    bool isEnable = false;
    bool isHidden = false;  // enabled, yet with no button, dialog or prizes
    bool isTooltipEnable = false;
    int levelRequired = 0;
    QV_FIELDS(isEnable, isHidden, isTooltipEnable, levelRequired)
};
using LeaderboardSettings = LeaderboardSettingsModel;

struct LeaderboardsConfig : FeatureSettingsConfig<LeaderboardSettingsModel> {
    LeaderboardsConfig() : FeatureSettingsConfig("leaderboards_setup") {}
};

}  // namespace qv
