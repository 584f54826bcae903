#pragma once

#include "core/config/base_config.h"

namespace qv {

struct WordAnalyticsSettingsModel {
    std::vector<int> sendEventLevels;  // the levels on which each found word is reported
    QV_FIELDS(sendEventLevels)
};
using WordAnalyticsSettings = WordAnalyticsSettingsModel;

struct WordAnalyticsConfig : SettingsConfig<WordAnalyticsSettingsModel> {
    WordAnalyticsConfig() : SettingsConfig("word_guessed") {}
};

}  // namespace qv
