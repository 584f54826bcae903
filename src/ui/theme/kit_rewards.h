#pragma once

#include "core/rewards/reward.h"
#include "ui/theme/kit.h"

namespace qv::kit {

// The more coins, the bigger the heap.
std::string_view RewardSprite(RewardType type, int amount = 1);

// "100" for coins, "x2" for hints, and nothing for no-ads.
std::string RewardAmount(const Reward& reward);

struct RewardView {
    void Set(const Reward& reward) const;

    Image* icon;
    LocalizedTextFieldComponent* amount;
};

// The icon above its amount, which takes the lowest quarter of the node. The node needs a fixed height.
RewardView RewardIcon(Node& node, const Reward& reward, Ground ground = Ground::Window);

// The icon with its amount to the right, for a list row.
RewardView RewardLine(Node& node, const Reward& reward, Ground ground = Ground::Window);

}  // namespace qv::kit
