/*
 * Lays out the welcome gift: a picture of coins among its effects, then the amount, a message and
 * the button that collects. The dialog gets pointers to the parts it plays, fills in or flies
 * coins from.
 */
#include "features/welcome_gift/welcome_gift_dialog.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::welcome_gift {

WelcomeGiftDialog& BuildWelcomeGiftDialog(Node& root) {
    auto& dialog = root.Add<WelcomeGiftDialog>();
    const kit::WindowStyle style{
        .title = "welcome_gift/title", .hasCloseButton = false, .shell = {.showSound = "reward_show"}};
    Node& body = *kit::DialogWindow(dialog, style).body;

    Node& gift = kit::Line(body, "Gift", 380);
    kit::Rays(kit::Child(gift, "Rays", {620, 620}, {0, -20}));
    // This node both carries the picture and marks where the flying coins start.
    dialog.fromPivotTr = &kit::Child(gift, "Coins", {380, 380});
    kit::Float(*dialog.fromPivotTr);
    kit::Picture(*dialog.fromPivotTr, "store/coins_6240");
    kit::Twinkles(kit::Child(gift, "Twinkles", {560, 360}), kit::kGold);
    dialog.sparklesVfx = &kit::Sparkles(kit::Child(gift, "Sparkles", {}), 360);
    dialog.claimSound = &kit::Sounds(gift, {"reward_claim"});

    dialog.coinsTf =
        &kit::Label(kit::Line(body, "Amount", 96), "welcome_gift/coins", kit::kHeading.Sized(80));
    kit::Paragraph(body, "Message", "welcome_gift/message");
    // With the close button left out of the style, this is the one button in the window.
    dialog.okBtn =
        &kit::ShiningButton(kit::Child(body, "Collect", kit::kButtonSize), {.term = "misc/collect"});
    return dialog;
}

}  // namespace qv::welcome_gift
