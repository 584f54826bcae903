/*
 * Builds the node trees of the butterfly layer and of the collection dialog, and hands the parts
 * to the fields through which the components reach them. One id ties the pieces together: it
 * selects the colour and wing beat, the sprite frames and the look of the gift box. The ready gift
 * and the countdown share DressGift for their common structure and GiftPlace for their position,
 * so one can take over from the other on the same spot.
 */
#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "features/butterfly/butterfly_collect_gift_dialog.h"
#include "features/butterfly/butterfly_view_component.h"
#include "game/effects/celebration.h"
#include "game/effects/particle_vfx_component.h"
#include "ui/sound/sound_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::butterfly {

namespace {

struct Species {
    Color color;
    float wingBeat;
};

// In the order of their ids, which are also those of their sprites and gift boxes.
constexpr Species kSpecies[] = {
    {Color::Hex(0xFF7AC8), 22},
    {Color::Hex(0x4CC3FF), 18},
    {Color::Hex(0x4FE0A8), 15},
    {Color::Hex(0xFFA52E), 20},
};

// The gift stands where the level's title was, between the top bar's buttons and the coins counter.
constexpr Vec2 kGiftCenter{0, -82};
constexpr Vec2 kGiftSize{140, 140};
constexpr Vec2 kTagSize{196, 58};

// For a butterfly ten units across; the node is scaled to the real one.
ParticleSettings Waves(Color color) {
    // A ring grows from 17 * 0.35, about 6 units, to the full 17, so it starts inside the
    // butterfly's ten units and fades out beyond them.
    return {
        .sprites = {Sprite::Named("fx/ring")},
        .colors = {color},
        .bursts = {{1, 0}, {1, 0.45f}},
        .duration = 2.6f,
        .loops = true,
        .lifetime = 1.4f,
        .size = 17,
        .sizeOverLife = {0.35f, 0.75f, 1},
        .alphaOverLife = {1, 0.6f, 0},
    };
}

// The speed follows the reach: 160 gives 240 to 560 for a butterfly, and 220 gives 330 to 770 for
// the gift.
ParticleSettings Sparks(Color color, float reach) {
    return {
        .sprites = {Sprite::Named("fx/spark"), Sprite::Named("fx/star")},
        .colors = {color, kit::kWhite},
        .bursts = {{20, 0}},
        .duration = 0.1f,
        .lifetime = {0.6f, 1},
        .speed = {reach * 1.5f, reach * 3.5f},
        .drag = 3,
        .spin = {-200, 200},
        .size = {26, 54},
        .sizeOverLife = {0.5f, 1, 1, 0},
    };
}

ButterflyAnimComponent& BuildButterfly(Node& root, int id) {
    // There is no range check, so the id must be below the number of species; the loop in
    // BuildButterflyView sees to that.
    const Species& species = kSpecies[id];
    auto& anim = root.SetActive(false).Add<ButterflyAnimComponent>();
    anim.id = id;
    anim.wingBeat = species.wingBeat;
    anim.canvasGroup = &root.Add<CanvasGroup>();
    anim.wavesVfx = &game::BuildParticleVfx(kit::Child(root, "Waves", {}), Waves(species.color));

    std::vector<Sprite> frames = SpriteAnimation::Frames(fmt::format("butterfly/{}_", id));
    Node& wings = root.AddChild("Wings");
    kit::Picture(wings, fmt::format("butterfly/{}_0", id));
    anim.animator = &wings.Add<SpriteAnimation>(std::move(frames), species.wingBeat);
    anim.sparksVfx = &game::BuildParticleVfx(kit::Child(root, "Sparks", {}), Sparks(species.color, 160));
    return anim;
}

struct GiftParts {
    Node& boxes;
    Node& tag;
};

GiftParts DressGift(ButterflyGiftButtonComponent& gift, std::string buttonName) {
    Node& root = gift.GetNode().SetActive(false);
    gift.canvasGroup = &root.Add<CanvasGroup>();
    // The negative insets widen the button to 220 by 190 around the 140-unit place, so that the
    // 196-unit tag lies within it.
    Node& button = root.AddChild(std::move(buttonName)).Fill({-40, 0, -40, -50});
    gift.buttonComponent = &kit::Pressable(button);

    // Half its height below the top edge, the box fills the same square as the gift's place, and
    // the extra 50 units stay free beneath it.
    Node& boxes = kit::Child(button, "Boxes", kGiftSize, {0, -kGiftSize.y / 2}, anchor::kTop);
    // The boxes are pushed in the order of their ids from 0. Show relies on this when it checks an
    // id against the size of the list.
    for (int id = 0; id < kit::kGiftLooks; ++id) {
        Node& look = boxes.AddChild(fmt::format("Look{}", id)).SetActive(false);
        auto& box = look.Add<game::BoxComponent>();
        box.id = id;
        box.capTr = &kit::Gift(look, id).lid->GetNode();
        gift.boxComponents.push_back(&box);
    }
    // The tag covers 4 to 62 units above the button's lower edge. The box ends at 50, so the tag
    // overlaps its foot by 12.
    return {boxes, kit::Child(button, "Tag", kTagSize, {0, kTagSize.y / 2 + 4}, anchor::kBottom)};
}

ButterflyGiftButtonComponent& BuildReadyGift(Node& root) {
    auto& gift = root.Add<ButterflyGiftButtonComponent>();
    // The rays hang from the root and not from the button, so they fade with the box's canvas
    // group but take no part in the wobble.
    kit::Rays(kit::Child(root, "Rays", kGiftSize * 2), kit::kGold.WithAlpha(0.8f));
    const GiftParts parts = DressGift(gift, "Open");
    kit::Wobble(parts.boxes);
    kit::Surface(parts.tag, "kit/pill", kit::kGreen);
    kit::Label(parts.tag.AddChild("Label").Fill(Edges::Symmetric(16, 2)), "butterfly/open",
               kit::kTag.Sized(36));
    return gift;
}

ButterflyGiftTimerComponent& BuildWaitingGift(Node& root) {
    auto& gift = root.Add<ButterflyGiftTimerComponent>();
    Node& tag = DressGift(gift, "Wait").tag;
    kit::Plate(tag, 0.8f);
    kit::Picture(kit::Child(tag, "Clock", {44, 44}, {32, 0}, anchor::kLeft), "icons/timer");
    // The clock is 44 wide and centred at 32, so it ends at 54; the text starts at 56 to stay
    // clear of it.
    gift.timerTf = &kit::ValueLabel(tag.AddChild("Time").Fill({56, 2, 14, 2}), kit::kTag.Sized(36));
    return gift;
}

Node& GiftPlace(Node& parent, std::string name) {
    // The dialog's box uses this offset too, so it sets out from where the level's box stands.
    return kit::Child(parent, std::move(name), kGiftSize, kGiftCenter, anchor::kTop);
}

}  // namespace

ButterflyViewComponent& BuildButterflyView(Node& root) {
    auto& view = root.Add<ButterflyViewComponent>();
    view.canvasGroup = &root.Add<CanvasGroup>();
    view.soundComponent =
        &kit::Sounds(root, {"butterfly", "butterfly_ready", "butterfly_to_gift", "butterfly_fly_away"});

    Node& safe = kit::SafeArea(root);
    view.giftReadyComponent = &BuildReadyGift(GiftPlace(safe, "Gift"));
    view.giftTimerComponent = &BuildWaitingGift(GiftPlace(safe, "Countdown"));
    // The loop index becomes the id by which the view looks a butterfly up, so a new species needs
    // only a new table entry and its art.
    for (int id = 0; id < std::ssize(kSpecies); ++id) {
        Node& node = kit::Child(safe, fmt::format("Butterfly{}", id), {});
        view.butterflyAnimComponents.push_back(&BuildButterfly(node, id));
    }
    view.sparksVfx = &game::BuildParticleVfx(GiftPlace(safe, "Sparks"), Sparks(kit::kGold, 220));
    return view;
}

ButterflyCollectGiftDialog& BuildButterflyCollectGiftDialog(Node& root) {
    auto& dialog = root.Add<ButterflyCollectGiftDialog>();
    Node& window = kit::DialogShell(dialog);
    // PlayClaimRewardSound picks its clip by number, so this one's place after the shell's own
    // sounds matters.
    root.Get<SoundComponent>()->sounds.push_back({.audioClip = "reward_claim"});

    // On the backdrop, to fade in with it.
    Node& banner = kit::Child(dialog.backgroundComponent->GetNode(), "Banner", {760, 150}, {0, 480});
    kit::Surface(banner, "kit/ribbon");
    kit::Label(banner.AddChild("Title").Fill({40, 6, 40, 16}), "butterfly/gift_title", kit::kLight.Sized(66));

    // Present sends the box to this node, so moving it changes where the gift opens.
    dialog.pivotTr = &kit::Child(window, "Middle", {});
    dialog.giftBoxComponent = &game::BuildGiftBox(GiftPlace(window, "Gift"));
    return dialog;
}

}  // namespace qv::butterfly
