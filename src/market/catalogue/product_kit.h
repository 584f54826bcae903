#pragma once

#include "market/catalogue/reward_fields.h"
#include "ui/theme/kit_controls.h"

// The pieces that the store's rows and the offer dialogs share.
namespace qv::market {

// Adds a slot of that size for each kind of reward to `parent`, which lays them out. A slot that is much
// wider than high has its amount beside the icon, any other below it. An empty `card` is none.
RewardFields RewardSlots(Node& parent, Vec2 slotSize, std::string_view card = {});

// The rosette with a discount on it. The node needs a fixed size.
TextFieldBehaviour& DiscountTag(Node& node);

struct PriceButton {
    ButtonBehaviour* button;
    TextFieldBehaviour* price;
};
PriceButton BuyButton(Node& node);

}  // namespace qv::market
