/*
 * Builds the store window around a dialog shell and connects its parts to MagicStoreDialog. The
 * list starts empty, as rows are added when the dialog first fills it.
 */
#include "engine/canvas/canvas_group.h"
#include "market/store/magic_store_dialog.h"
#include "ui/anim/anim_component.h"
#include "ui/theme/kit_dialog.h"

namespace qv::market {

namespace {

LabelBehaviour& Shortfall(Node& node) {
    kit::Surface(node, "kit/badge");
    auto& label = node.Add<LabelComponent>();
    label.animComponent = &node.Add<AnimComponent>();
    label.textField =
        &kit::Label(node.AddChild("Text").Fill({32, 0, 32, 4}), "store/not_enough", kit::kTag.Sized(38));
    return label;
}

}  // namespace

MagicStoreDialog& BuildMagicStoreDialog(Node& root) {
    auto& dialog = root.Add<MagicStoreDialog>();
    Node& shell = kit::DialogShell(dialog);
    // The dialog plays this sound by its index, 2, so it has to stay third in the list, behind the
    // shell's own sounds.
    root.Get<SoundComponent>()->sounds.push_back({"purchase"});
    dialog.windowCanvasGroup = shell.Get<CanvasGroup>();

    // As tall as the screen allows below the coins counter.
    const kit::Window window =
        kit::WindowFrame(shell, {.title = "store/title", .width = 1000, .height = 1560});
    // The side offsets give 500 + 500 = 1000 units of width. The height follows the parent less 70
    // below and 260 above, so a parent 1920 high leaves 1590.
    window.frame->SetAnchors(anchor::kBottom, anchor::kTop).SetOffsets({-500, 70}, {500, -260});
    window.body->Fill({32, 88, 32, 40});
    dialog.titleObj = window.frame->Find("Ribbon");
    dialog.okBtn = window.closeButton;

    dialog.scrollRect = &kit::ScrollList(window.body->AddChild("List"), 18);
    // The message ends at 4 + 68 = 72, within the 80 units by which PlaceMessage lowers the list.
    dialog.messageTf = &Shortfall(window.body->AddChild("Message").DockTop(4, 68, 90));
    return dialog;
}

}  // namespace qv::market
