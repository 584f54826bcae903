/*
 * Builds the badge's nodes under the given root and hands their controls to the component.
 */
#include "engine/canvas/canvas_group.h"
#include "market/offers/sale_badge_component.h"
#include "ui/theme/kit_controls.h"

namespace qv::market {

SaleBadgeComponent& BuildSaleBadge(Node& root) {
    auto& badge = root.Add<SaleBadgeComponent>();
    // IsShown reads this node's state, so the badge counts as hidden until Show.
    badge.container = &root.AddChild("View").SetActive(false);
    badge.canvasGroup = &badge.container->Add<CanvasGroup>();

    Node& sale = badge.container->AddChild("Sale");
    badge.badgeBtn = &kit::Pressable(sale);
    // A child of the button's node, so the wobble turns the tag without turning the button.
    badge.badgeTr = &sale.AddChild("Tag");
    kit::Surface(*badge.badgeTr, "kit/badge");
    kit::Picture(kit::Child(*badge.badgeTr, "Icon", {72, 72}, {20, 0}, anchor::kLeft), "icons/sale");
    badge.timerTf = &kit::ValueLabel(badge.badgeTr->AddChild("Timer").Fill({58, 2, 14, 4}), kit::kTag);
    return badge;
}

}  // namespace qv::market
