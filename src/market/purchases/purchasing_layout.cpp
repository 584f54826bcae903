/*
 * Builds the node trees of the two purchase dialogs and fills the pointers that their code works
 * with.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/hit_area.h"
#include "market/purchases/purchasing_dialog.h"
#include "ui/await/await_component.h"
#include "ui/theme/kit_dialog.h"

namespace qv::market {

PurchasingDialog& BuildPurchasingDialog(Node& root) {
    auto& dialog = root.Add<PurchasingDialog>();
    dialog.failSound = &kit::Sounds(root, {"error"});
    // The dialog component sits on the root and only this child is switched off, so Open can show
    // the view later by activating the container.
    Node& view = root.AddChild("View").SetActive(false);
    kit::Layer(view, SortingLayer::Dialogs);
    view.Add<HitArea>();
    dialog.container = &view;
    dialog.canvasGroup = &view.Add<CanvasGroup>();
    // Open, Hide and FinishHide reach the overlay through this pointer, which is why it lives
    // inside the view they switch.
    dialog.awaitComponent = &BuildAwaitOverlay(view.AddChild("Await"));
    return dialog;
}

PurchaseDeferredDialog& BuildPurchaseDeferredDialog(Node& root) {
    auto& dialog = root.Add<PurchaseDeferredDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "store/deferred_title"}).body;
    kit::Illustration(body, "icons/timer", 220);
    kit::Paragraph(body, "Message", "store/deferred_message");
    dialog.okBtn = &kit::MainButton(body, "Ok", "misc/ok");
    return dialog;
}

}  // namespace qv::market
