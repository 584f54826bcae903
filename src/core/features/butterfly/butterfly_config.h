#pragma once

#include "core/config/base_config.h"
#include "core/util/min_max_int.h"

namespace qv {

struct ButterflyModel {
    int id = 0;           // equal to its position in the list
    int probability = 0;  // percent
    MinMaxInt showDelay;  // seconds from the start of play
    int rewardTimer = 0;  // seconds from the catch to the gift
    int coins = 0;
    QV_FIELDS(id, probability, showDelay, rewardTimer, coins)

    // Each call is a new draw.
    bool CanShow() const { return RandomUtil::NextPercent() < probability; }
    float GetShowDelay() const { return static_cast<float>(showDelay.Random()); }
};
using Butterfly = ButterflyModel;

struct ButterflySettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    int levelsDelay = 0;                      // levels to finish between two butterflies
    int butterflyDayLimit = 0;                // gifts a day
    std::vector<ButterflyModel> butterflies;  // they take turns
    QV_FIELDS(isEnable, levelRequired, levelsDelay, butterflyDayLimit, butterflies)
};
using ButterflySettings = ButterflySettingsModel;

struct ButterflyConfig : FeatureSettingsConfig<ButterflySettingsModel> {
    ButterflyConfig() : FeatureSettingsConfig("butterfly_setup") {}
};

}  // namespace qv
