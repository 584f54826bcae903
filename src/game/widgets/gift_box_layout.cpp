/*
 * Assembles the node tree of a gift box: the looks under a shared "Boxes" node, with the reward
 * badges and the stars beside it. The canvas group that GiftBoxComponent fades sits on "Boxes", so
 * the box can vanish while the badges and stars stay visible. BuildBox and BuildBadge run inside
 * Instantiate and return the components whose pointers the gift keeps.
 */
#include <fmt/format.h>

#include "game/effects/celebration.h"
#include "game/widgets/gift_box_component.h"
#include "game/widgets/reward_component.h"
#include "ui/theme/kit_effects.h"

namespace qv::game {

namespace {

struct BadgeLook {
    RewardType type;
    const char* name;
    std::string_view picture;
    std::string_view amountTerm;
};

// GiftBoxComponent looks a badge up by its type, so the order is free, but of two rows with one
// type the first would win. A reward whose type has no row opens the box without a badge.
constexpr BadgeLook kBadges[] = {
    {RewardType::Coins, "Coins", "store/coins_760", "progress/coins_amount"},
    {RewardType::RandomLetterHint, "RandomLetter", "icons/hint_bulb", "progress/hints_amount"},
    {RewardType::FlowerHint, "Flower", "icons/hint_flower", "progress/hints_amount"},
    {RewardType::MagnifierHint, "Magnifier", "icons/hint_magnifier", "progress/hints_amount"},
    {RewardType::NoAds, "NoAds", "icons/no_ads", "progress/no_ads"},
};

BoxComponent& BuildBox(Node& root, int id) {
    auto& box = root.Add<BoxComponent>();
    box.id = id;
    box.capTr = &kit::Gift(root, id).lid->GetNode();
    // Look 0 alone starts active, in line with the fallback in GiftBoxComponent::Reset.
    root.SetActive(id == 0);
    return box;
}

RewardComponent& BuildBadge(Node& root, const BadgeLook& look) {
    auto& badge = root.Add<RewardComponent>();
    Node& container = root.AddChild("Container");
    badge.type = look.type;
    badge.container = &container;
    badge.canvasGroup = &container.Add<CanvasGroup>();

    BuildHalo(kit::Child(container, "Halo", {760, 760}));
    badge.pivotTr =
        &kit::Child(container, "Icon", Vec2::All(look.type == RewardType::Coins ? 320 : 250), {0, 20});
    kit::Picture(*badge.pivotTr, look.picture);
    badge.amountTr = &kit::Child(container, "Amount", {250, 92}, {0, -170});
    kit::Plate(*badge.amountTr, 0.85f);
    badge.amountTf = &kit::Label(badge.amountTr->AddChild("Value").Fill(Edges::Symmetric(24, 6)),
                                 look.amountTerm, kit::kLight.Sized(62));
    // Hangs on the root, not the container, so the burst keeps its size and opacity while WaitVfx
    // shrinks and fades the badge.
    badge.collectVfx = &kit::Sparkles(kit::Child(root, "Burst", {}), 400);
    return badge;
}

}  // namespace

GiftBoxComponent& BuildGiftBox(Node& root) {
    auto& gift = root.Add<GiftBoxComponent>();
    Node& container = root.AddChild("Container");
    gift.container = &container;
    gift.isShowOnAwake = true;
    // The order must follow SoundEntry in gift_box_component.cpp: 0 is the landing, 1 the opening.
    gift.soundCollection = &kit::Sounds(root, {"gift_shake", "gift_open"});

    gift.giftObj = &container.AddChild("Boxes");
    gift.canvasGroup = &gift.giftObj->Add<CanvasGroup>();
    for (int id = 0; id < kit::kGiftLooks; ++id) {
        gift.boxComponents.push_back(&gift.giftObj->Instantiate(
            fmt::format("Look{}", id), [id](Node& node) -> BoxComponent& { return BuildBox(node, id); }));
    }
    // The table has static storage, so the reference each builder captures outlives the loop.
    for (const BadgeLook& look : kBadges) {
        gift.rewardComponent.push_back(&container.Instantiate(
            look.name, [&look](Node& node) -> RewardComponent& { return BuildBadge(node, look); }));
    }
    gift.starsVfx = &kit::Child(container, "Stars", {}).Add<ParticleSystem>(StarFountain());
    return gift;
}

}  // namespace qv::game
