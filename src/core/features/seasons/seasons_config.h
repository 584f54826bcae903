#pragma once

#include "core/config/base_config.h"
#include "core/features/seasons/season.h"

namespace qv {

struct SeasonsSettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    std::vector<SeasonModel> seasons;  // only the first is ever started, again and again
    QV_FIELDS(isEnable, levelRequired, seasons)
};
using SeasonsSettings = SeasonsSettingsModel;

struct SeasonsConfig : FeatureSettingsConfig<SeasonsSettingsModel> {
    SeasonsConfig() : FeatureSettingsConfig("season_setup") {}
};

}  // namespace qv
