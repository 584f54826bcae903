/*
 * Turns a reward into a sprite name and an amount text, and lays out the two widgets that show
 * them. RewardIcon and RewardLine differ in layout and font size; both hand their nodes to Dress,
 * which creates the widgets and fills them through RewardView::Set.
 */
#include "ui/theme/kit_rewards.h"

namespace qv::kit {

namespace {

constexpr int kPairOfCoins = 50;
constexpr int kHeapOfCoins = 100;

RewardView Dress(Node& icon, Node& amount, const Reward& reward, const Font& font) {
    const RewardView view{&Picture(icon, RewardSprite(reward.type)), &ValueLabel(amount, font)};
    // The sprite above was picked for an amount of 1, so Set must follow to choose the right heap
    // of coins and write the text.
    view.Set(reward);
    return view;
}

Font FontOn(Ground ground) {
    return ground == Ground::Window ? kHeading : kLight;
}

}  // namespace

// The amount matters for coins alone: 49 gives the single coin, 50 the pair and 100 the heap. A
// type without a case falls through to the gift.
std::string_view RewardSprite(RewardType type, int amount) {
    switch (type) {
        case RewardType::Coins:
            if (amount >= kHeapOfCoins) return "icons/coins_3";
            return amount >= kPairOfCoins ? "icons/coins_2" : "icons/coin";
        case RewardType::RandomLetterHint:
            return "icons/hint_bulb";
        case RewardType::FlowerHint:
            return "icons/hint_flower";
        case RewardType::MagnifierHint:
            return "icons/hint_magnifier";
        case RewardType::NoAds:
            return "icons/no_ads";
    }
    return "icons/gift";
}

std::string RewardAmount(const Reward& reward) {
    if (reward.type == RewardType::NoAds) return {};
    return (reward.type == RewardType::Coins ? "" : "x") + std::to_string(reward.amount);
}

// Sets sprite and text together, so a kept view can be refilled with another reward.
void RewardView::Set(const Reward& reward) const {
    icon->SetSprite(RewardSprite(reward.type, reward.amount));
    amount->Apply(ValueParam(RewardAmount(reward)));
}

RewardView RewardIcon(Node& node, const Reward& reward, Ground ground) {
    // All measures follow the height: at 200 the icon is 144 tall, the label 64 and the font 46.
    const float height = node.Size().y;
    Node& icon = node.AddChild("Icon").DockTop(0, height * 0.72f);
    Node& amount = node.AddChild("Amount").DockBottom(-height * 0.03f, height * 0.32f);
    return Dress(icon, amount, reward, FontOn(ground).Sized(height * 0.23f));
}

RewardView RewardLine(Node& node, const Reward& reward, Ground ground) {
    const float height = node.Size().y;
    Node& icon = Child(node, "Icon", Vec2::All(height), {height / 2, 0}, anchor::kLeft);
    // At a height of 100 the icon fills the first 100 units and the text starts at 112, which
    // leaves a gap of 12.
    Node& amount = node.AddChild("Amount").Fill({height * 1.12f, 0, 0, 0});
    return Dress(icon, amount, reward, FontOn(ground).Sized(height * 0.55f).Aligned(TextAlign::Left));
}

}  // namespace qv::kit
