#pragma once

#include "core/config/base_config.h"

namespace qv {

struct RewardedWordModel {
    bool isEnable = false;
    int startLevel = 0;
    int levelDelay = 0;  // levels to finish between two such words
    int chance = 0;      // percent
    int coins = 0;       // for each letter
    QV_FIELDS(isEnable, startLevel, levelDelay, chance, coins)
};
using RewardedWord = RewardedWordModel;

struct RewardedWordConfig : FeatureSettingsConfig<RewardedWordModel> {
    RewardedWordConfig() : FeatureSettingsConfig("word_with_coins_setup") {}
};

}  // namespace qv
