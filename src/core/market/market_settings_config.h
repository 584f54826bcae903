#pragma once

#include "core/config/base_config.h"
#include "core/market/market_settings.h"

namespace qv {

// The remote value is the bare number of coins.
struct MarketSettingsConfig : SettingsConfig<MarketSettingsModel> {
    MarketSettingsConfig()
        : SettingsConfig("rewarded_ad_coins", NumberInto([](MarketSettingsModel& settings, int coins) {
                             settings.goldForRewardedVideo = coins;
                         })) {}
};

}  // namespace qv
