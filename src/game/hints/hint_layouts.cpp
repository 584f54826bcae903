/*
 * Builds the nodes of the hint buttons, the passive hint view, the cell pickers and the bottom
 * bar, and connects them to their components. The small helpers supply the shared parts: AddFaces
 * makes the stock and price faces, DressButton adds what a pressable hint needs, and DressPrompt
 * makes the card with icon and text. Each builder adds its component to `root` and returns it with
 * its pointers filled in; signals and CanApply are left to the caller.
 */
#include "game/hints/hint_layouts.h"

#include "core/view/tooltip_anchor.h"
#include "engine/canvas/hit_area.h"
#include "game/buttons/button_component.h"
#include "game/play_geometry.h"
#include "ui/anim/anim_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::game {

namespace {

constexpr Vec2 kPromptSize{720, 120};
constexpr std::string_view kPickTerm = "level/pick_cell";

// The enum's value is the index, so the icons must stand in the order of HintType. A type with a
// value of 4 or more would read past the end, so a new one needs its icon here.
std::string_view IconOf(HintType type) {
    constexpr std::string_view kIcons[] = {"icons/hint_shuffle", "icons/hint_bulb", "icons/hint_flower",
                                           "icons/hint_magnifier"};
    return kIcons[static_cast<int>(type)];
}

// Indexed like IconOf, and must grow along with it.
TooltipTarget TargetOf(HintType type) {
    constexpr TooltipTarget kTargets[] = {TooltipTarget::Shuffle, TooltipTarget::RandomLetter,
                                          TooltipTarget::Flower, TooltipTarget::Magnifier};
    return kTargets[static_cast<int>(type)];
}

// The two faces of a hint, for a button and for a passive view alike.
template <class View>
void AddFaces(View& view, Node& parent, Vec2 size) {
    // The view's type must already be set, since it picks the icon. Both faces have the same size
    // and place; UpdateViewState shows one of them at a time.
    view.useView = &kit::Child(parent, "Use", size);
    kit::RoundFace(*view.useView, IconOf(view.type), kit::kWhite);
    // A child of the use face, so it disappears with that face, yet can be switched off alone when
    // the hint is free.
    view.countView =
        &kit::Child(*view.useView, "Count", kit::kSideTagSize, kit::kSideTagOffset, anchor::kBottom);
    view.countTf = &kit::Tag(*view.countView, "misc/times_value");

    view.buyView = &kit::Child(parent, "Buy", size);
    kit::RoundFace(*view.buyView, IconOf(view.type), kit::kWhite);
    Node& price = kit::Child(*view.buyView, "Price", {size.x, kit::kSideTagSize.y}, kit::kSideTagOffset,
                             anchor::kBottom);
    kit::Plate(price, 1);
    kit::Picture(kit::Child(price, "Coin", {40, 40}, {24, 0}, anchor::kLeft), "icons/coin");
    view.costTf = &kit::ValueLabel(price.AddChild("Value").Fill({46, 2, 12, 2}), kit::kTag);
}

void DressButton(HintButtonComponent& button, float offsetX) {
    Node& root = button.GetNode();
    button.offsetX = offsetX;
    // The root stays put while the container slides, so PivotPos gives the same point in
    // mid-motion.
    button.pivotTransform = &root;
    button.container = &kit::Child(root, "View", root.Size());
    button.container->Add<TooltipAnchor>(TargetOf(button.type));
    AddFaces(button, *button.container, root.Size());
    // Each button sits on its own face, so switching the faces also switches which press is
    // possible.
    button.useBtn = &kit::Pressable<ButtonComponent>(*button.useView);
    button.buyBtn = &kit::Pressable<ButtonComponent>(*button.buyView);
}

template <class Button>
Button& CancelButton(Node& parent) {
    return kit::RoundButton<Button>(kit::Child(parent, "Cancel", geometry::kSideButtonSize), "icons/cross",
                                    kit::kRose);
}

ButtonBehaviour& BuildCellTarget(Node& root) {
    root.AddChild("Tile").Add<Image>("level/cell_empty");
    root.AddChild("Frame").Add<Image>("level/cell_highlight", kit::kBlue);
    // The anchors are fractions of the cell: 0.26 to 0.74 across and 0.28 to 0.76 up both span 48
    // percent, so a cell 100 wide gets a mark 48 wide at any grid density.
    Node& mark = root.AddChild("Mark").SetAnchors({0.26f, 0.28f}, {0.74f, 0.76f});
    kit::Picture(mark, "icons/question", kit::kBlue);
    kit::Pulse(mark, 0.16f);

    // No reach beyond the cell: on a dense grid that would take the neighbour's taps.
    root.Add<HitArea>();
    auto& button = root.Add<ButtonComponentUi>();
    button.isClickAnimEnable = false;
    return button;
}

void DressPrompt(Node& node, HintType type, std::string_view term) {
    kit::Card(node, kit::kCardRaised);
    kit::Picture(kit::Child(node, "Icon", {88, 88}, {72, 0}, anchor::kLeft), IconOf(type));
    kit::Label(node.AddChild("Text").Fill({132, 10, 32, 10}), term, kit::kHeading.Sized(44));
}

}  // namespace

HintButtonComponent& BuildHintButton(Node& root, HintType type, float offsetX) {
    auto& button = root.Add<HintButtonComponent>(type);
    DressButton(button, offsetX);
    return button;
}

TwoStateHintComponent& BuildMagnifierButton(Node& root, float offsetX) {
    auto& button = root.Add<TwoStateHintComponent>(HintType::Magnifier);
    DressButton(button, offsetX);
    // Lies in the container beside the faces, so it slides with them but stays visible when both
    // are off. SetActivatedState shows it only while the player is aiming.
    button.cancelBtn = &CancelButton<ButtonComponent>(*button.container);
    return button;
}

HintViewComponent& BuildHintView(Node& root, HintType type) {
    auto& view = root.Add<HintViewComponent>(type);
    // The faces go straight on the root, with no container, tooltip anchor or buttons, as this
    // view is not pressed.
    AddFaces(view, root, root.Size());
    return view;
}

OpenLetterDialog& BuildOpenLetterDialog(Node& root) {
    auto& dialog = root.Add<OpenLetterDialog>();
    Node& window = kit::DialogShell(dialog, {.showSound = "hint_aim"});
    dialog.targets.contentTr = &window.AddChild("Targets");
    // The function itself is the template: CellTargets uses it to make a button when it has too
    // few, and then sets its size and position from the cell.
    dialog.targets.buttonPref = BuildCellTarget;
    DressPrompt(
        kit::Child(window, "Prompt", kPromptSize, geometry::kPreviewCenter - Vec2{0, 10}, anchor::kBottom),
        HintType::Magnifier, kPickTerm);
    // The button called okBtn here is the cross, the same control that the overlay calls
    // cancelBtn.
    dialog.okBtn = &CancelButton<ButtonComponentUi>(window);
    return dialog;
}

HintDescriptionPanel& BuildHintDescription(Node& root, HintType type, std::string_view term) {
    auto& panel = root.Add<HintDescriptionPanel>(type);
    panel.container = &root.AddChild("View");
    Node& card = panel.container->AddChild("Card");
    DressPrompt(card, type, term);
    // The animation sits on the card and the switching on the container around it, so Hide can
    // play to its end before the panel goes off.
    panel.panelAnimComponent = &card.Add<AnimComponent>();
    return panel;
}

MagnifierHintComponent& BuildMagnifierOverlay(Node& root) {
    auto& overlay = root.Add<MagnifierHintComponent>();
    Node& view = root.AddChild("View");
    overlay.container = &view;
    // Covers the view and takes the taps that miss the targets, which keeps them from the level
    // below.
    view.Add<Image>(kit::kNight.WithAlpha(0.55f)).SetRaycastTarget(true);
    overlay.targets.contentTr = &view.AddChild("Targets");
    overlay.targets.buttonPref = BuildCellTarget;
    // The panel's record is kept by hint type, so this card opens only if no Magnifier panel has
    // been shown before.
    overlay.description = &BuildHintDescription(
        kit::Child(view, "Description", kPromptSize, geometry::kPreviewCenter, anchor::kBottom),
        HintType::Magnifier, kPickTerm);
    overlay.cancelBtn = &CancelButton<ButtonComponentUi>(view);
    return overlay;
}

BottomBarOnLevelComponent& BuildBottomBar(Node& root) {
    auto& bar = root.Add<BottomBarOnLevelComponent>();
    kit::Row(root, 48);
    const auto add = [&root](std::string name, std::string_view icon) {
        return &kit::RoundButton(kit::Child(root, std::move(name), geometry::kSideButtonSize), icon,
                                 kit::kWhite);
    };
    bar.vocabularyBtn = add("BonusWords", "icons/bonus_words");
    bar.adsBtn = add("Video", "icons/video_reward");
    // The three hints take their icons from IconOf, so the bar and the hint buttons show the same
    // pictures.
    bar.randomLetterBtn = add("RandomLetter", IconOf(HintType::RandomLetter));
    bar.magnifierBtn = add("Magnifier", IconOf(HintType::Magnifier));
    bar.flowerBtn = add("Flower", IconOf(HintType::Flower));
    return bar;
}

}  // namespace qv::game
