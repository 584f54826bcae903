/*
 * Builds the node tree of the combo ribbon and fills in the pointers that ComboViewComponent works
 * through. The component checks none of them, so it can be shown only after this has run.
 */
#include "game/happiness/combo_view_component.h"
#include "ui/theme/kit.h"

namespace qv::game {

ComboViewComponent& BuildComboView(Node& root) {
    auto& combo = root.Add<ComboViewComponent>();
    combo.container = &root.AddChild("Container");
    // The order matters: Show plays index min(streak, count) - 1, so the first word plays combo_1,
    // and the fifth and later ones combo_5.
    combo.soundCollection = &kit::Sounds(root, {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"});

    Node& ribbon = kit::Child(*combo.container, "Ribbon", kComboViewSize);
    combo.ribbonTr = &ribbon;
    combo.ribbonCanvasGroup = &ribbon.Add<CanvasGroup>();

    // Inside the ribbon, so that it fades with it instead of going out when the container does.
    combo.glowObj = &kit::Child(ribbon, "Glow", {860, 340});
    combo.glowCanvasGroup = &combo.glowObj->Add<CanvasGroup>();
    // Starting dark makes the first PlayGlow fade the glow in instead of treating it as still lit.
    combo.glowCanvasGroup->SetAlpha(0);
    combo.glowObj->Add<Image>("kit/glow", Color::Hex(0xFFE673));
    combo.blinkImg = &kit::Child(*combo.glowObj, "Blink", {1000, 380}).Add<Image>("fx/flare");

    Node& face = ribbon.AddChild("Face");
    kit::Surface(face, "kit/button_rose");
    kit::Picture(kit::Child(face, "Heart", {124, 124}, {34, 6}, anchor::kLeft).SetRotation(12),
                 "icons/heart");
    combo.comboTf =
        &kit::Label(face.AddChild("Count").Fill({100, 8, 34, 18}), "praise/combo", kit::kLight.Sized(56));
    return combo;
}

}  // namespace qv::game
