#pragma once

#include "core/config/base_config.h"
#include "core/util/min_max_int.h"

namespace qv {

// An interstitial comes on every so many levels of this band.
struct FrequencyByLevelModel {
    MinMaxInt levelsRange;
    int frequency = 0;
    QV_FIELDS(levelsRange, frequency)

    // Safe to divide by.
    int Frequency() const { return std::max(frequency, 1); }
};
using FrequencyByLevel = FrequencyByLevelModel;

// Of interstitials only; rewarded videos are always on.
struct AdsSettingsModel {
    bool isEnable = false;
    std::vector<FrequencyByLevelModel> showAdsParams;
    QV_FIELDS(isEnable, showAdsParams)
};
using AdsSettings = AdsSettingsModel;

struct AdsSettingsConfig : SettingsConfig<AdsSettingsModel> {
    AdsSettingsConfig() : SettingsConfig("interstitial_ads_setup", ParseOrShipped) {}

private:
    // A text that does not parse undoes an earlier remote value.
    static std::optional<AdsSettingsModel> ParseOrShipped(const std::string& text,
                                                          const AdsSettingsModel& shipped) {
        return JsonWrapper::FromJson<AdsSettingsModel>(text).value_or(shipped);
    }
};

}  // namespace qv
