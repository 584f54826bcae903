/*
 * Builds the reward slots, discount tag and buy button, and hands back the fields in them that a
 * view fills later. Sizes are fractions of the node's own, so a piece scales with the size it is
 * given.
 */
#include "market/catalogue/product_kit.h"

#include "ui/theme/kit_rewards.h"

namespace qv::market {

namespace {

TextFieldBehaviour* Slot(Node& slot, RewardType type, std::string_view card) {
    const Vec2 size = slot.Size();
    if (!card.empty()) kit::Card(slot, card);
    Node& icon = slot.AddChild("Icon");
    Node& amount = slot.AddChild("Amount");
    kit::Font font = kit::kHeading;
    // A slot of 220 by 74 passes, as 220 > 111, and has its amount beside the icon; one of 200 by
    // 210 does not, as 200 < 315.
    if (size.x > size.y * 1.5f) {
        icon.Place(anchor::kLeft, {size.y / 2, 0}, Vec2::All(size.y));
        amount.Fill({size.y * 1.1f, 0, 0, 0});
        font = font.Sized(size.y * 0.58f).Aligned(TextAlign::Left);
    } else {
        // The shares of the height add up to one: 0.08 and 0.56 from the top, 0.32 and 0.04 from
        // the bottom.
        icon.DockTop(size.y * 0.08f, size.y * 0.56f);
        amount.DockBottom(size.y * 0.04f, size.y * 0.32f, 6);
        font = font.Sized(size.y * 0.23f);
    }
    kit::Picture(icon, kit::RewardSprite(type));
    return &kit::Label(amount, type == RewardType::Coins ? kit::kValueTerm : "misc/times_value", font);
}

}  // namespace

RewardFields RewardSlots(Node& parent, Vec2 slotSize, std::string_view card) {
    const auto slot = [&](const char* name, RewardType type) {
        return Slot(kit::Child(parent, name, slotSize), type, card);
    };
    // The order must match the members of RewardFields, which are filled by position; the slots
    // are also added to the parent in it.
    return {slot("Coins", RewardType::Coins), slot("Letters", RewardType::RandomLetterHint),
            slot("Magnifiers", RewardType::MagnifierHint), slot("Flowers", RewardType::FlowerHint)};
}

TextFieldBehaviour& DiscountTag(Node& node) {
    // The width alone sets the scale: a tag 220 wide gets a text size of 57.2.
    const float size = node.Size().x;
    kit::Picture(node.SetRotation(10), "kit/sale_tag");
    return kit::ValueLabel(kit::Child(node, "Value", {size * 0.66f, size * 0.4f}),
                           kit::kLight.Sized(size * 0.26f));
}

PriceButton BuyButton(Node& node) {
    ButtonBehaviour& button = kit::Button(node, {.term = kit::kValueTerm});
    return {&button, node.GetInChildren<TextFieldBehaviour>()};
}

}  // namespace qv::market
