/*
 * Builds the counter's nodes under the root and hands the component its references. The component
 * sits on the root and its visible part on a view below, so switching the view off leaves the
 * component's own node alone. Optional parts are created last, from the templates that are given.
 */
#include "core/view/tooltip_anchor.h"
#include "ui/coins/coins_ui_component.h"
#include "ui/theme/kit_controls.h"

namespace qv {

namespace {

// The corner's offset uses half the width: -36 - 304 / 2 = -188, which leaves 36 between the
// panel's right edge and the safe area.
constexpr Vec2 kPanelSize{304, 84};
// Shared by the icon and the pivot, so that flying coins land on the icon.
constexpr Vec2 kCoinPlace{40, 0};

void DressPanel(CoinsUiComponent& counter) {
    Node& store = kit::Child(*counter.panelTr, "Store", kPanelSize);
    kit::Plate(store.AddChild("Plate").Fill({16, 0, 0, 0}), 0.75f);
    counter.coinsImg = &kit::Child(store, "Coin", {92, 92}, kCoinPlace, anchor::kLeft);
    kit::Picture(*counter.coinsImg, "icons/coin");
    // The insets leave 304 - 92 - 82 = 130 for the number, between the coin and the plus.
    counter.coinsTf = &kit::ValueLabel(store.AddChild("Amount").Fill({92, 0, 82, 0}), kit::kTag.Sized(44));

    Node& plus = kit::Child(store, "Plus", {68, 68}, {-42, 0}, anchor::kRight);
    kit::Picture(plus, "icons/plus_badge");
    plus.Add<TooltipAnchor>(TooltipTarget::Store);
    // The whole plate takes the tap; the plus is only a picture that carries the tooltip anchor.
    counter.marketBtn = &kit::Pressable(store);
}

}  // namespace

CoinsUiComponent& BuildCoinsUi(Node& root, const CoinsUiParts& parts) {
    auto& counter = root.Add<CoinsUiComponent>();
    counter.soundComponent = &kit::Sounds(root, {"coins"});

    // Neither the corner nor the pivot slides, so coins fly to where the counter comes to rest.
    Node& corner = kit::Child(kit::SafeArea(root), "Corner", kPanelSize, {-36 - kPanelSize.x / 2, -100},
                              anchor::kTopRight);
    counter.coinsPivotTr = &kit::Child(corner, "Pivot", {}, kCoinPlace, anchor::kLeft);

    // Starts switched off, so the counter does not count as shown until it is asked to appear.
    Node& view = corner.AddChild("View").SetActive(false);
    counter.container = &view.Add<TrackableComponent>();
    counter.canvas = &view.Add<Canvas>();
    counter.canvasGroup = &view.Add<CanvasGroup>();
    counter.panelTr = &view.AddChild("Panel");
    DressPanel(counter);

    if (parts.saleBadge) {
        Node& badge = kit::Child(*counter.panelTr, "SaleBadge", {210, 56}, {50, -36}, anchor::kBottom);
        counter.saleBadgeComponent = &parts.saleBadge(badge);
    }
    if (parts.coinsFly) counter.coinsVfxComponent = &parts.coinsFly(root.AddChild("Fly"));
    return counter;
}

}  // namespace qv
