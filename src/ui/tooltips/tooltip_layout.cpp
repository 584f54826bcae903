/*
 * Builds the view of TooltipComponent and fills in all the pointers it needs. The animation sits
 * on the bubble alone, since the component fades the backdrop separately.
 */
#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "ui/anim/anim_component.h"
#include "ui/content_layout/component_to_layout_element.h"
#include "ui/theme/kit_dialog.h"
#include "ui/tooltips/tooltip_component.h"

namespace qv {

namespace {

// The bubble hugs a short message and wraps a long one.
LocalizedTextFieldComponent& AddMessage(Node& bubble) {
    auto& message = kit::Paragraph(bubble, "Message", "misc/empty", kit::kBody.Sized(50));
    auto& measure = message.GetNode().Add<TextToLayoutElement>();
    measure.textField = message.textField;
    measure.layoutElement = &message.GetNode().Add<LayoutElement>();
    // Short text still gets 400, the width of the button below it. Text that would need 900 is
    // held to 756 and grows in height instead, up to 400.
    measure.widthBounds = {400, 756};
    measure.heightBounds = {60, 400};
    measure.updateRate = UpdateRate::High;
    return message;
}

}  // namespace

TooltipComponent& BuildTooltip(Node& root) {
    auto& tooltip = root.Add<TooltipComponent>();
    // The order is fixed by the component, which plays 0 in Show and 1 in Hide.
    tooltip.soundComponent = &kit::Sounds(root, {"tooltip", "dialog_hide"});
    // Only this child is switched on and off, so the component and its sounds on the root stay
    // active after the view is hidden.
    tooltip.container = &root.AddChild("View");
    tooltip.bgImg = &tooltip.container->AddChild("Backdrop").Add<Image>(kit::kNight);

    Node& bubble = kit::Child(*tooltip.container, "Bubble", {});
    kit::Surface(bubble, "kit/tooltip");
    bubble.Add<ColumnLayout>(StackStyle{.spacing = 32, .padding = Edges::Symmetric(52, 44)});
    bubble.Add<SizeFitter>();
    tooltip.window = &bubble.Add<AnimComponentUi>();
    tooltip.messageTf = &AddMessage(bubble);
    tooltip.okBtn = &kit::Button(kit::Child(bubble, "Ok", {400, 120}), {.term = "misc/ok"});
    return tooltip;
}

}  // namespace qv
