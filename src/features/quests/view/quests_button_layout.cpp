
/*
 * Assembles the quests button on the given root and connects its parts to a QuestsButtonComponent.
 */
#include "features/quests/view/quests_button_component.h"
#include "ui/buttons/button_variants.h"
#include "ui/theme/kit.h"
#include "ui/theme/kit_controls.h"
#include "ui/theme/kit_effects.h"

namespace qv::quests {

QuestsButtonComponent& BuildQuestsButton(Node& root) {
    auto& button = root.Add<QuestsButtonComponent>();
    button.canvasGroup = &root.Add<CanvasGroup>();
    // The root itself is the button, so the rays and the disc, being its children, belong to it
    // and move along.
    auto& slider = kit::Pressable<SideButtonComponent>(root);
    slider.offsetX = 400;
    button.questsBtn = &slider;

    button.vfxObj = &kit::Child(root, "Rays", root.Size() * 2);
    kit::Rays(*button.vfxObj, kit::kGold.WithAlpha(0.9f));
    Node& disc = root.AddChild("Disc");
    kit::RoundFace(disc, "icons/calendar", kit::kWhite);
    button.dayTf = &kit::ValueLabel(kit::Child(disc, "Day", {80, 60}, {0, -15}), kit::kHeading.Sized(48));
    button.badgeObj = &kit::Child(disc, "Badge", {52, 52}, {-16, -16}, anchor::kTopRight);
    // The mark is fixed; Refresh only switches the badge on or off.
    kit::Badge(*button.badgeObj).Apply(ValueParam("!"));
    kit::Pulse(*button.badgeObj, 0.15f);
    return button;
}

}  // namespace qv::quests
