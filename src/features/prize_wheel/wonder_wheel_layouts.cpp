/*
 * Builds the node trees of the wheel dialog, its status dialog, a dot of the spin count and the
 * wheel's button, and hands the nodes to the components that move or fill them. On the wheel, what
 * must turn is a child of the disc, while the rim, lights, hub and pointer hang on the root and
 * stay put. Angles on the disc come from StopAngle, which the spin itself uses, so pictures and
 * stops agree.
 */
#include "features/prize_wheel/wonder_wheel_layouts.h"

#include "core/view/tooltip_anchor.h"
#include "engine/canvas/hit_area.h"
#include "features/prize_wheel/wonder_wheel_tables.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"
#include "ui/theme/kit_rewards.h"

namespace qv::prize_wheel {

namespace {

constexpr Vec2 kWheelSize{900, 900};
constexpr Vec2 kWheelCentre{0, -20};
// Even, so that blinking by odd and even leaves no two neighbours alike where the ring closes:
// lights 23 and 0 differ.
constexpr int kLightCount = 24;
constexpr float kLightRadius = 400;

WonderWheelItemComponent& AddCoinsAmount(Node& prize) {
    auto& item = prize.Add<WonderWheelGoldComponent>();
    kit::Font font = kit::kLight.Sized(46);
    font.shadow.color = kit::kInk.WithAlpha(0.7f);
    item.amountTf = &kit::ValueLabel(kit::Child(prize, "Amount", {88, 58}, {0, -52}), font);
    return item;
}

WonderWheelItemComponent& AddHintsAmount(Node& prize) {
    auto& item = prize.Add<WonderWheelHintComponent>();
    // The number has a node of its own, so that the hint view can hide text and backing together.
    item.amountBgObj = &kit::Child(prize, "Amount", {84, 50}, {0, -58});
    item.amountTf = &kit::Tag(*item.amountBgObj, "misc/times_value");
    return item;
}

// Upright when its sector stands under the pointer.
WonderWheelItemComponent& AddPrize(Node& disc, const WonderWheelReward& sector) {
    Node& spoke = disc.AddChild("Sector" + std::to_string(sector.id));
    // Turned back by the angle at which the disc will stop: sector 10 hangs at -285, and a disc at
    // 285 brings it to 0.
    spoke.SetRotation(-WonderWheelComponent::StopAngle(sector.id));
    // Moved out along the spoke: it spans 173 to 343 from the centre, clear of the hub's 90 and
    // within the disc's 380.
    Node& prize = kit::Child(spoke, "Prize", {120, 170}, {0, 258});
    Node& icon = kit::Child(prize, "Icon", {112, 112}, {0, 30});
    kit::Picture(icon, kit::RewardSprite(sector.reward.type, sector.reward.amount));

    auto& item = sector.reward.type == RewardType::Coins ? AddCoinsAmount(prize) : AddHintsAmount(prize);
    // The whole prize takes the punch, while sparks and coins start from the icon.
    item.itemTr = &prize;
    item.pivotTr = &icon;
    return item;
}

void AddLights(Node& node) {
    auto& lights = node.Add<WonderWheelLightComponent>();
    for (int i = 0; i < kLightCount; ++i) {
        // The 24 lights stand 15 degrees apart, so light 6 is at 90. The division is done in
        // floats and would keep a fraction if the count changed.
        const Vec2 place = Direction(360.0f * static_cast<float>(i) / kLightCount) * kLightRadius;
        Node& light = kit::Child(node, "Light", {72, 72}, place);
        kit::Picture(light, "prize_wheel/light_off");
        auto& dot = light.Add<DotViewComponent>();
        dot.highlightedView = &kit::Picture(light.AddChild("On"), "prize_wheel/light_on").GetNode();
        lights.lightComponents.push_back(&dot);
    }
}

WonderWheelComponent& BuildWheel(Node& root) {
    auto& wheel = root.Add<WonderWheelComponent>();
    root.Add<TooltipAnchor>(TooltipTarget::WonderWheelDisc);
    root.Add<HitArea>(HitShape{.isCircle = true});  // a tap on the wheel is not one on the backdrop
    wheel.soundComponent = &kit::Sounds(root, {"wheel_upgrade"});

    Node& disc = kit::Child(root, "Disc", {760, 760});
    wheel.wheelTr = &disc;
    // The face is turned like the spoke of sector 1, by -15 degrees, so what the picture has at
    // its top lies on the middle of that sector.
    kit::Picture(disc.AddChild("Face").SetRotation(-WonderWheelComponent::StopAngle(1)), "prize_wheel/disc");
    // The Winner node between disc and picture is needed: a spin rotates the highlight's parent,
    // and turning that about the disc's centre carries the picture to the right sector.
    wheel.highlightImg = &kit::Picture(kit::Child(disc.AddChild("Winner"), "Highlight", {240, 420}, {0, 190}),
                                       "prize_wheel/sector_highlight");
    // Views are added in the order of the rewards, because Init pairs the two by position.
    for (const WonderWheelReward& sector : Config<WonderWheelRewardsConfig>().Settings().rewards)
        wheel.items.push_back(&AddPrize(disc, sector));

    kit::Picture(root.AddChild("Rim"), "prize_wheel/rim");
    AddLights(root.AddChild("Lights"));
    kit::Picture(kit::Child(root, "Hub", {180, 180}), "prize_wheel/hub");

    // The node has no size and marks the point about which the pointer swings; the picture hangs
    // 22 below it.
    wheel.pointerTr = &kit::Child(root, "Pointer", {}, {0, 432});
    kit::Picture(kit::Child(*wheel.pointerTr, "Picture", {130, 160}, {0, -22}), "prize_wheel/pointer");
    wheel.tickSound = &kit::Sounds(*wheel.pointerTr, {"wheel_tick"});
    wheel.sparksVfx = &kit::Sparkles(kit::Child(root, "Sparks", {}), 180);
    return wheel;
}

void AddHeader(WonderWheelDialog& dialog, Node& window) {
    Node& ribbon = kit::Child(window, "Ribbon", {640, 136}, {0, 670});
    kit::Surface(ribbon, "kit/ribbon").SetRaycastTarget(true);
    kit::Label(ribbon.AddChild("Title").Fill({36, 6, 36, 16}), "prize_wheel/title", kit::kLight);
    dialog.closeBtn = &kit::CloseButton(kit::Child(window, "Close", {100, 100}, {434, 670}));

    Node& timer = kit::Child(window, "Timer", {640, 68}, {0, 545});
    kit::Surface(timer, "kit/pill", kit::kViolet.WithAlpha(0.35f));
    kit::Picture(kit::Child(timer, "Icon", {84, 84}, {30, 4}, anchor::kLeft), "icons/timer");
    dialog.timerTf =
        &kit::Label(timer.AddChild("Time").Fill({80, 0, 28, 0}), "prize_wheel/refill", kit::kTag.Sized(36));
}

// Heaped at the wheel's foot.
Node& AddPrizeArt(Node& window) {
    // One node for the three pictures, so that they grow together from a scale of 0 as the dialog
    // opens.
    Node& art = kit::Child(window, "Gifts", {}, {0, -400});
    kit::Picture(kit::Child(art, "Box", {210, 210}, {-385, 0}).SetRotation(10), "gifts/closed_0");
    kit::Picture(kit::Child(art, "Bulb", {120, 120}, {-265, -60}).SetRotation(-16), "icons/hint_bulb");
    kit::Picture(kit::Child(art, "Coins", {270, 270}, {365, -5}), "store/coins_2940");
    return art;
}

// Pictures only: there is no WonderWheelComponent here, so this wheel cannot be spun.
void AddLockedWheel(Node& line) {
    kit::Rays(kit::Child(line, "Rays", {540, 540}), kit::kViolet.WithAlpha(0.3f));
    Node& wheel = kit::Child(line, "Wheel", {340, 340});
    kit::Float(wheel, 10);
    kit::Picture(kit::Child(wheel, "Disc", {288, 288}), "prize_wheel/disc");
    kit::Picture(wheel.AddChild("Rim"), "prize_wheel/rim");
    kit::Picture(kit::Child(wheel, "Pointer", {64, 64}, {0, 152}), "prize_wheel/pointer");
    kit::Picture(kit::Child(wheel, "Lock", {150, 150}, {0, 8}), "icons/padlock");
}

DotViewComponent& BuildSpinDot(Node& root) {
    root.Place(anchor::kCenter, {}, {60, 60});
    // The pale star belongs to the dot itself; only the bright one is handed over as the lit view.
    kit::Picture(root, "icons/star_empty", kit::kWhite.WithAlpha(0.3f));
    auto& dot = root.Add<DotViewComponent>();
    dot.highlightedView = &kit::Picture(root.AddChild("On"), "icons/star").GetNode();
    return dot;
}

}  // namespace

WonderWheelDialog& BuildWonderWheelDialog(Node& root) {
    auto& dialog = root.Add<WonderWheelDialog>();
    Node& window = kit::DialogShell(dialog);
    // The order counts: from zero, the dialog plays the spin as entry 2 and the win as entry 3.
    dialog.soundComponent =
        &kit::Sounds(root.AddChild("Sounds"), {"dialog_show", "dialog_hide", "wheel_spin", "wheel_win"});

    kit::Rays(kit::Child(window, "Rays", {1500, 1500}, kWheelCentre), kit::kViolet.WithAlpha(0.6f));
    AddHeader(dialog, window);
    dialog.wheelComponent = &BuildWheel(kit::Child(window, "Wheel", kWheelSize, kWheelCentre));
    dialog.giftTr = &AddPrizeArt(window);

    // Twelve dots, the most that are shown, take 12 * 60 = 720 of the 920, which leaves 200 for
    // the gaps.
    Node& dots = kit::Row(kit::Child(window, "Count", {920, 60}, {0, -545}), 16);
    dialog.spinCountComponent = &dots.Add<SpinCountComponent>();
    dialog.spinCountComponent->dotViewPref = BuildSpinDot;

    Node& buttons = kit::Child(window, "Buttons", {700, 150}, {0, -690});
    buttons.Add<TooltipAnchor>(TooltipTarget::WonderWheelSpin);
    // Both buttons fill the same place, as the dialog offers one of them at a time.
    dialog.freeSpinBtn = &kit::ShiningButton(kit::Child(buttons, "FreeSpin", buttons.Size()),
                                             {.term = "prize_wheel/free_spin"});
    dialog.spinBtn = &kit::ShiningButton(kit::Child(buttons, "VideoSpin", buttons.Size()),
                                         {.term = "prize_wheel/spin", .icon = "icons/video"});

    dialog.confettiVfx = &kit::Confetti(kit::Child(window, "Confetti", {}, kWheelCentre));
    return dialog;
}

WonderWheelStatusDialog& BuildWonderWheelStatusDialog(Node& root) {
    auto& dialog = root.Add<WonderWheelStatusDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "prize_wheel/title", .spacing = 40}).body;

    AddLockedWheel(kit::Line(body, "Picture", 340));
    dialog.messageTf = &kit::Paragraph(body, "Message", "prize_wheel/levels_left");

    Node& progress = kit::Child(body, "Progress", {640, 72});
    dialog.progressBar = &kit::Bar(progress, kit::Ground::Window);
    dialog.countTf = &kit::ValueLabel(progress.AddChild("Count"), kit::kHeading.Sized(42));

    dialog.nextBtn = &kit::MainButton(body, "Level", "misc/level");
    // Found by a search within the button, so the button has to be built first.
    dialog.levelTf = dialog.nextBtn->GetNode().GetInChildren<TextFieldBehaviour>();
    return dialog;
}

WonderWheelButtonComponent& BuildWonderWheelButton(Node& root) {
    // At 1.9 times the button's size the rays reach out around the disc, which is only as large as
    // the button.
    Node& glow = kit::Child(root, "Glow", root.Size() * 1.9f);
    kit::Rays(glow, kit::kGold.WithAlpha(0.8f));
    kit::RoundFace(kit::Child(root, "Disc", root.Size()), "icons/prize_wheel", kit::kWhite);

    auto& button = kit::Pressable<WonderWheelButtonComponent>(root);
    button.offsetX = -400;
    button.glowVfx = &glow;
    button.spinView = &kit::Child(root, "Ready", {160, 48}, {0, -8}, anchor::kBottom);
    kit::Tag(*button.spinView, "prize_wheel/spin");
    button.warningView = &kit::Child(root, "Lock", {68, 68}, {-20, 16}, anchor::kBottomRight);
    kit::Picture(*button.warningView, "icons/padlock");
    button.spinAmountTf = &kit::Badge(kit::Child(root, "Count", {52, 52}, {-16, -16}, anchor::kTopRight));
    return button;
}

}  // namespace qv::prize_wheel
