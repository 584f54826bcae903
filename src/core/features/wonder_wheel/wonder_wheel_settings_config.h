#pragma once

#include "core/config/base_config.h"

namespace qv {

struct WonderWheelSettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    int dailySpinCount = 0;
    int freeSpinCount = 0;              // the day's other spins cost a video
    int winCountCondition = 0;          // levels to finish each day before the wheel turns
    bool usePredefinedResults = false;  // on the wheel's first day
    QV_FIELDS(isEnable, levelRequired, dailySpinCount, freeSpinCount, winCountCondition, usePredefinedResults)
};
using WonderWheelSettings = WonderWheelSettingsModel;

struct WonderWheelSettingsConfig : FeatureSettingsConfig<WonderWheelSettingsModel> {
    WonderWheelSettingsConfig() : FeatureSettingsConfig("wonder_wheel_setup") {}
};

}  // namespace qv
