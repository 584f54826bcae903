/*
 * Settings that switch the quests on, which they are not by default, and set the level they need.
 */
#pragma once

#include "core/config/base_config.h"

namespace qv {

struct QuestsSettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    QV_FIELDS(isEnable, levelRequired)
};
using QuestsSettings = QuestsSettingsModel;

struct QuestsSettingsConfig : FeatureSettingsConfig<QuestsSettingsModel> {
    QuestsSettingsConfig() : FeatureSettingsConfig("quests_setup") {}
};

}  // namespace qv
