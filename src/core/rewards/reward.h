#pragma once

#include "core/records/archive.h"

namespace qv {

enum class RewardType { Coins = 0, RandomLetterHint = 1, FlowerHint = 2, MagnifierHint = 3, NoAds = 4 };

struct RewardModel {
    RewardType type = RewardType::Coins;
    int amount = 0;
    QV_FIELDS(type, amount)

    bool operator==(const RewardModel&) const = default;

    // What it puts in the wallet: nothing unless it is a reward of coins.
    int Coins() const { return type == RewardType::Coins ? amount : 0; }
};
using Reward = RewardModel;

struct RewardsPack {
    int id = 0;
    std::vector<Reward> rewards;
    QV_FIELDS(id, rewards)
};

}  // namespace qv
