#pragma once

#include "core/rewards/reward.h"

namespace qv {

// A sector of the prize wheel.
struct WonderWheelRewardModel {
    std::string name;  // a label for whoever edits the table
    int id = 0;
    Reward reward;
    int dropChance = 0;  // its weight in the draw
    QV_FIELDS(name, id, reward, dropChance)
};
using WonderWheelReward = WonderWheelRewardModel;

struct WonderWheelRewardsModel {
    std::vector<WonderWheelRewardModel> rewards;  // in the order of the wheel's sectors
    QV_FIELDS(rewards)
};
using WonderWheelRewards = WonderWheelRewardsModel;

}  // namespace qv
