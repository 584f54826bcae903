/*
 * Binds the daily gift ladder and its switch to the "daily_gift_setup" config.
 */
#pragma once

#include "core/config/base_config.h"
#include "core/features/daily_gift/daily_gift.h"

namespace qv {

struct DailyGiftSettingsModel {
    // Off by default, and the ladder starts empty, so the gifts have to come from the config.
    bool isEnable = false;
    std::vector<DailyGiftModel> dailyGifts;  // in day order
    QV_FIELDS(isEnable, dailyGifts)
};
using DailyGiftSettings = DailyGiftSettingsModel;

struct DailyGiftConfig : FeatureSettingsConfig<DailyGiftSettingsModel> {
    DailyGiftConfig() : FeatureSettingsConfig("daily_gift_setup") {}
};

}  // namespace qv
