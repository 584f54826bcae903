#pragma once

#include "core/records/archive.h"

namespace qv {

struct MarketSettingsModel {
    int goldForRewardedVideo = 0;  // coins for one watched video
    QV_FIELDS(goldForRewardedVideo)
};
using MarketSettings = MarketSettingsModel;

}  // namespace qv
