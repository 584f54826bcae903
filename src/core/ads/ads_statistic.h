#pragma once

#include "core/records/archive.h"
#include "core/util/math_util.h"

namespace qv {

// Ads watched to their end since the game was installed.
struct AdsStatisticModel {
    int interstitialCount = 0;
    int rewardedVideoCount = 0;
    QV_FIELDS(interstitialCount, rewardedVideoCount)

    void IncrementInterstitial() { interstitialCount = MathUtil::SaturatingAdd(interstitialCount, 1); }
    void IncrementRewardedVideo() { rewardedVideoCount = MathUtil::SaturatingAdd(rewardedVideoCount, 1); }
};
using AdsStatistic = AdsStatisticModel;

}  // namespace qv
