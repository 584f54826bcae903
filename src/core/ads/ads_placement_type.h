#pragma once

namespace qv {

// RV: a rewarded video. Ads: an interstitial.
enum class AdsPlacementType {
    RVOnMarket = 0,
    RVOnChapterComplete = 1,
    RVOnDailyGift = 2,
    RVOnWonderWheel = 3,
    RVOnLevel = 4,
    AdsOnHome = 5,
    AdsOnLevelComplete = 6,
    RVOnQuests = 7,
    RVOnMinigames = 8,
};

}  // namespace qv
