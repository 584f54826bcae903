/*
 * Builds a dialog's node tree and wires it into DialogComponent. DialogShell makes the view, its
 * canvas layer, the backdrop and an empty window node; WindowFrame dresses such a node with a
 * surface, body, title ribbon and close button; DialogWindow runs one after the other and connects
 * the close button. One canvas group spans backdrop and window, and a second one belongs to the
 * window's own animation.
 */
#include "ui/theme/kit_dialog.h"

#include "engine/canvas/hit_area.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "ui/anim/anim_component.h"

namespace qv::kit {

namespace {

constexpr Vec2 kRibbonSize{640, 136};

// A child that the window's column leaves where it is put.
Node& Ornament(Node& window, std::string name, Vec2 size, Vec2 offset, Vec2 anchor) {
    Node& node = Child(window, std::move(name), size, offset, anchor);
    node.Add<LayoutElement>(LayoutWishes{.ignore = true});
    return node;
}

}  // namespace

DialogBackgroundComponent& Backdrop(Node& node) {
    auto& backdrop = node.Add<DialogBackgroundComponent>();
    backdrop.canvasGroup = &node.Add<CanvasGroup>();
    backdrop.fadeImg = &node.Add<Image>(kNight.WithAlpha(DialogBackgroundComponent::kDefaultDarkness));
    backdrop.cancelBtn = &InvisibleButton(node);
    return backdrop;
}

Node& DialogShell(DialogComponent& dialog, const ShellStyle& style) {
    Node& root = dialog.GetNode();
    dialog.soundComponent = &Sounds(root, {style.showSound, style.hideSound});
    // Just this child is switched off, so the root with the dialog component and its sounds stays
    // active while the dialog is hidden.
    dialog.container = &root.AddChild("View").SetActive(false);
    dialog.sortableUiComponent = &Layer(*dialog.container, style.layer);

    // Outside the group, so that taps do not fall through to the screen while the dialog's input is off.
    dialog.container->Add<HitArea>();

    Node& group = dialog.container->AddChild("Group");
    dialog.canvasGroup = &group.Add<CanvasGroup>();
    // Added before the window so that it lies behind it, and outside the safe area so that the
    // darkness is not cut to the play column.
    dialog.backgroundComponent = &Backdrop(group.AddChild("Backdrop"));

    Node& window = SafeArea(group).AddChild("Window");
    auto& animation = window.Add<WindowAnimComponent>();
    animation.canvasGroup = &window.Add<CanvasGroup>();
    dialog.window = &animation;
    return window;
}

Window WindowFrame(Node& node, const WindowStyle& style) {
    const bool hasTitle = !style.title.empty();
    // The ribbon is 136 high with its middle 4 below the window's top edge, so it reaches 68 + 4 =
    // 72 into the window. The larger top margin of 116 keeps the body clear of it.
    const Edges margins{52, hasTitle ? 116.0f : 72.0f, 52, 64};
    node.Place(anchor::kCenter, {0, -50}, {style.width, style.height});
    // As a raycast target the window stops taps that would otherwise reach the backdrop's cancel
    // button behind it.
    Surface(node, "kit/window").SetRaycastTarget(true);

    Window window{.frame = &node, .body = &node.AddChild("Body")};
    // A height above 0 is kept and the body fills it. Otherwise the column and the fitter derive
    // the window's height from the body, with the same margins as padding.
    if (style.height > 0) {
        window.body->Fill(margins);
    } else {
        node.Add<ColumnLayout>(StackStyle{.padding = margins});
        node.Add<SizeFitter>(FitAxes::Height);
        Column(*window.body, style.spacing);
    }
    if (hasTitle) {
        Node& ribbon = Ornament(node, "Ribbon", kRibbonSize, {0, -4}, anchor::kTop);
        // The ribbon sticks out 68 - 4 = 64 above the window, where the window's own surface does
        // not catch taps.
        Surface(ribbon, "kit/ribbon").SetRaycastTarget(true);
        window.title = &Label(ribbon.AddChild("Title").Fill({36, 6, 36, 16}), style.title, kLight);
    }
    if (style.hasCloseButton) {
        window.closeButton = &CloseButton(Ornament(node, "Close", {100, 100}, {-26, -22}, anchor::kTopRight));
    }
    return window;
}

Window DialogWindow(DialogComponent& dialog, const WindowStyle& style) {
    const Window window = WindowFrame(DialogShell(dialog, style.shell), style);
    dialog.closeBtn = window.closeButton;
    return window;
}

LocalizedTextFieldComponent& Paragraph(Node& column, std::string name, std::string_view term,
                                       const Font& font) {
    return Label(column.AddChild(std::move(name)), term, font.Wrapped());
}

Image& Illustration(Node& column, std::string_view sprite, float size) {
    return Picture(Child(column, "Picture", Vec2::All(size)), sprite);
}

}  // namespace qv::kit
