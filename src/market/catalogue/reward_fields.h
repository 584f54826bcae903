#pragma once

#include "core/rewards/reward.h"
#include "core/view/text_field_behaviour.h"

namespace qv::market {

// The amounts of what a pack holds. Each field's parent node is its slot, icon and all.
struct RewardFields {
    // A kind that the pack lacks has its slot switched off.
    void Set(const std::vector<Reward>& rewards) const;

    TextFieldBehaviour* coinsTf = nullptr;
    TextFieldBehaviour* rndLetterTf = nullptr;
    TextFieldBehaviour* magnifierTf = nullptr;
    TextFieldBehaviour* flowerTf = nullptr;
};

}  // namespace qv::market
