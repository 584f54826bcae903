#pragma once

#include "core/config/base_config.h"
#include "core/features/wonder_wheel/wonder_wheel_reward.h"
#include "core/records/key_value.h"

namespace qv::prize_wheel {

// The twelve sectors. Their ids run from 1 to 12, clockwise from the pointer.
struct WonderWheelRewardsConfig : SetupConfig<WonderWheelRewardsModel> {
    WonderWheelRewardsConfig() : SetupConfig("wonder_wheel_rewards") {}
};

struct WonderWheelSpinModel {
    bool isFree = false;
    int rewardId = 0;
    QV_FIELDS(isFree, rewardId)
};
using WonderWheelSpin = WonderWheelSpinModel;

struct WonderWheelSpinResultsModel {
    std::vector<WonderWheelSpinModel> spinResults;
    QV_FIELDS(spinResults)
};
using WonderWheelSpinResults = WonderWheelSpinResultsModel;

// The script of the first day. It repeats, so it ends with a video spin beyond the day's stock: otherwise
// an emptied wheel would offer its first, free spin again.
struct WonderWheelSpinResultsConfig : SetupConfig<WonderWheelSpinResultsModel> {
    WonderWheelSpinResultsConfig() : SetupConfig("wonder_wheel_spins") {}
};

// The script's entry for the day's spin of that number, counted from 1.
std::optional<WonderWheelSpin> PredefinedSpin(const std::vector<WonderWheelSpin>& script, int number);

// A sector's id, drawn by the chances; 0 when no sector has any.
int DrawSector(const std::vector<WonderWheelReward>& sectors);

// What the sector pays now: its amount times today's multiplier.
Reward PrizeOf(const WonderWheelReward& sector, const std::vector<KeyValueCounter>& multipliers);

}  // namespace qv::prize_wheel
