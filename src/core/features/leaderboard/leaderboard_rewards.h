#pragma once

#include "core/rewards/reward.h"
#include "core/util/collection_util.h"

namespace qv {

// A month's prize. Its id is the place that earns it, from 1.
using LeaderboardRewardsModel = RewardsPack;
using LeaderboardRewards = LeaderboardRewardsModel;

struct LeaderboardRewardsSettingsModel {
    std::vector<LeaderboardRewardsModel> rewards;
    QV_FIELDS(rewards)

    // Null for a place that earns nothing, as one with an empty pack does.
    const LeaderboardRewards* ForPlace(int place) const {
        const LeaderboardRewards* pack = CollectionUtil::FindBy(rewards, &LeaderboardRewards::id, place);
        return pack && !pack->rewards.empty() ? pack : nullptr;
    }
};
using LeaderboardRewardsSettings = LeaderboardRewardsSettingsModel;

}  // namespace qv
