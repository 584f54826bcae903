#pragma once

#include "core/rewards/reward.h"

namespace qv {

// One day of the ladder.
struct DailyGiftModel {
    int day = 0;         // 1 to 7
    int multiplier = 0;  // above 1, a video offers that many times the rewards
    std::vector<Reward> rewards;
    QV_FIELDS(day, multiplier, rewards)
};
using DailyGift = DailyGiftModel;

}  // namespace qv
