/*
 * Builds the node trees of the reward views and stores their parts in the public fields of the
 * components. Those components use most of the pointers without a null check, so a builder has to
 * set them before the view is used. The larger builders rest on the smaller ones: the claim panel
 * gets its boxes from BuildRewardBox and its slots from BuildRewardItem. Amounts start at 0 and
 * get their real values from the components.
 */
#include "ui/rewards/claim_rewards_component.h"
#include "ui/rewards/gift_info_component.h"
#include "ui/theme/kit_effects.h"
#include "ui/theme/kit_rewards.h"

namespace qv {

namespace {

// SetUpPack walks the slots in this order, so a pack that lists a flower before its coins still
// shows the coins first. A type that is missing here, such as NoAds, gets no slot in the claim
// panel.
constexpr RewardType kSlotOrder[] = {RewardType::Coins, RewardType::RandomLetterHint,
                                     RewardType::MagnifierHint, RewardType::FlowerHint};

// For views that are given the bare number: a hint's term puts the "x" before it.
kit::RewardView CountedIcon(Node& node, RewardType type, kit::Ground ground) {
    const kit::RewardView view = kit::RewardIcon(node, {type, 0}, ground);
    // The 0 only gives the term a value to start with; later calls to Apply replace the value and
    // leave the term in place.
    if (type != RewardType::Coins) view.amount->Apply(ValueParam(0)).SetText("misc/times_value");
    return view;
}

Node& GiftBubble(Node& root, std::string name, float width) {
    // Measured from the middle, a bubble 180 high reaches from 36 to 216 above the root, which
    // leaves room for the pointer below it.
    constexpr Vec2 kPlace{0, 126};
    Node& bubble = kit::Child(root, std::move(name), {width, 180}, kPlace);
    kit::Surface(bubble, "kit/tooltip");
    return kit::Row(bubble, 8);
}

TextFieldBehaviour* GiftItem(Node& bubble, std::string name, RewardType type) {
    return CountedIcon(kit::Child(bubble, std::move(name), {116, 140}), type, kit::Ground::Window).amount;
}

}  // namespace

RewardComponentUI& BuildRewardItem(Node& root, RewardType type) {
    auto& item = root.Add<RewardComponentUI>();
    item.rewardType = type;
    item.container = &root.AddChild("View");
    item.canvasGroup = &item.container->Add<CanvasGroup>();
    const Vec2 size = root.Size();
    // A slot 280 high gets a glow of 392 by 392, raised by 39.2. The size is read during the
    // build, so the root must have its size by then.
    kit::Picture(kit::Child(*item.container, "Glow", Vec2::All(size.y * 1.4f), {0, size.y * 0.14f}),
                 "kit/glow", Color::Hex(0xFFE673, 0.55f));
    const kit::RewardView view = CountedIcon(*item.container, type, kit::Ground::Picture);
    item.iconImg = view.icon;
    item.amountTf = view.amount;
    return item;
}

PackItemComponent& BuildPackItem(Node& root, RewardType type) {
    auto& item = root.Add<PackItemComponent>();
    // CountedIcon would be wrong here: PackItemComponent::Set adds the "x" itself, and a hint's
    // term would add a second one.
    const kit::RewardView view = kit::RewardIcon(root, {type, 0}, kit::Ground::Picture);
    // Set changes the text alone, so coins keep this one picture whatever their amount.
    if (type == RewardType::Coins) view.icon->SetSprite("icons/coins_3");
    // NoAds has nothing to count.
    view.amount->GetNode().SetActive(type != RewardType::NoAds);
    item.itemImg = view.icon;
    item.amountTf = view.amount;
    return item;
}

RewardBoxComponentUI& BuildRewardBox(Node& root, int id, int look) {
    auto& box = root.Add<RewardBoxComponentUI>();
    box.id = id;
    box.soundComponent = &kit::Sounds(root, {"gift_shake", "gift_open"});
    box.container = &kit::Child(root, "View", {420, 420});
    box.canvasGroup = &box.container->Add<CanvasGroup>();
    box.boxCapTr = &kit::Gift(*box.container, look).lid->GetNode();
    // A bare point that rewards fly out of. It hangs from the container and drops with it, so its
    // position has to be read after WaitShow, as Reveal does.
    box.rewardsPivotTr = &kit::Child(*box.container, "Mouth", {});
    return box;
}

ClaimRewardsComponent& BuildClaimRewards(Node& root) {
    auto& panel = root.Add<ClaimRewardsComponent>();
    panel.soundComponent = &kit::Sounds(root, {"reward_show"});
    panel.container = &root.AddChild("View");

    Node& boxes = panel.container->AddChild("Boxes");
    // Boxes and rewards have a canvas group each, so that Reveal can show the box while the
    // rewards are still transparent.
    panel.giftboxCanvasGroup = &boxes.Add<CanvasGroup>();
    for (int look = 0; look < kit::kGiftLooks; ++look) {
        // Id and look are the same number here: a pack with id 3 gets the box of look 3, and one
        // with id -1 matches none.
        panel.giftboxComponents.push_back(
            &BuildRewardBox(boxes.AddChild("Box" + std::to_string(look)), look, look));
    }

    Node& rewards = panel.container->AddChild("Rewards");
    panel.rewardsCanvasGroup = &rewards.Add<CanvasGroup>();
    kit::Rays(kit::Child(rewards, "Rays", {1000, 1000}, {0, 30}), kit::kGold.WithAlpha(0.35f));
    Node& row = kit::Row(rewards.AddChild("Row"), 20);
    for (const RewardType type : kSlotOrder) {
        // The number in the name is the value of the type, not the place in the row.
        Node& slot = kit::Child(row, "Reward" + std::to_string(static_cast<int>(type)), {220, 280});
        panel.rewardComponents.push_back(&BuildRewardItem(slot, type));
    }
    panel.vfxComponents = {&kit::Sparkles(kit::Child(rewards, "Sparkles", {}), 480)};
    return panel;
}

GiftInfoComponent& BuildGiftInfo(Node& root) {
    // The root serves as the point that SetPosition moves, and the bubble and pointer scale out of
    // it.
    auto& info = root.Place(anchor::kCenter, {}, {}).SetActive(false).Add<GiftInfoComponent>();
    info.state01Obj = &GiftBubble(root, "Full", 540);
    info.coins01Tf = GiftItem(*info.state01Obj, "Coins", RewardType::Coins);
    info.rndLetterTf = GiftItem(*info.state01Obj, "RandomLetter", RewardType::RandomLetterHint);
    info.magnifierTf = GiftItem(*info.state01Obj, "Magnifier", RewardType::MagnifierHint);
    info.flowerTf = GiftItem(*info.state01Obj, "Flower", RewardType::FlowerHint);
    info.state02Obj = &GiftBubble(root, "CoinsOnly", 190);
    info.coins02Tf = GiftItem(*info.state02Obj, "Coins", RewardType::Coins);
    // The pointer is a child of the root and not of a bubble, so it stays at the tip when
    // KeepOnScreen shifts the bubble sideways.
    kit::Picture(kit::Child(root, "Pointer", {64, 40}, {0, 20}), "kit/tooltip_pointer");
    return info;
}

}  // namespace qv
