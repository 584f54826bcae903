#pragma once

#include "core/config/base_config.h"

namespace qv {

struct WelcomeGiftModel {
    bool isEnable = false;
    int levelRequired = 0;  // the gift is given at exactly this level
    int coins = 0;
    QV_FIELDS(isEnable, levelRequired, coins)
};
using WelcomeGift = WelcomeGiftModel;

struct WelcomeGiftSettingsConfig : FeatureSettingsConfig<WelcomeGiftModel> {
    WelcomeGiftSettingsConfig() : FeatureSettingsConfig("free_gift_setup") {}
};

}  // namespace qv
