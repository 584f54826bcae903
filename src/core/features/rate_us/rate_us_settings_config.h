#pragma once

#include <algorithm>

#include "core/config/base_config.h"

namespace qv {

struct RateUsSettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    bool isCustomPopupEnable = false;  // our own stars come before the platform's review
    int rateRequestDelay = 0;          // levels between two asks; read it through RateRequestDelay
    int rateRequestAttempts = 0;
    QV_FIELDS(isEnable, levelRequired, isCustomPopupEnable, rateRequestDelay, rateRequestAttempts)

    int RateRequestDelay() const { return std::max(rateRequestDelay, 1); }
};
using RateUsSettings = RateUsSettingsModel;

struct RateUsSettingsConfig : FeatureSettingsConfig<RateUsSettingsModel> {
    RateUsSettingsConfig() : FeatureSettingsConfig("rate_us_setup") {}
};

}  // namespace qv
