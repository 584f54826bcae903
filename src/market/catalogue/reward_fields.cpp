/*
 * Writes a pack's rewards into their four fields, which must all be set beforehand, and switches
 * off the slots of kinds that are missing.
 */
#include "market/catalogue/reward_fields.h"

#include "engine/scene/node.h"

namespace qv::market {

void RewardFields::Set(const std::vector<Reward>& rewards) const {
    const auto fill = [&rewards](TextFieldBehaviour& field, RewardType type) {
        std::string amount;
        for (const Reward& reward : rewards) {
            // Amounts are not added up: of two entries of one kind, the later wins.
            if (reward.type == type) amount = std::to_string(reward.amount);
        }
        field.GetNode().Parent()->SetActive(!amount.empty());
        field.Apply(ValueParam(amount));
    };
    fill(*coinsTf, RewardType::Coins);
    fill(*rndLetterTf, RewardType::RandomLetterHint);
    fill(*magnifierTf, RewardType::MagnifierHint);
    fill(*flowerTf, RewardType::FlowerHint);
}

}  // namespace qv::market
