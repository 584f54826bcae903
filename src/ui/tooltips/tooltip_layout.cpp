#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "ui/anim/anim_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/tooltips/tooltip_component.h"

namespace qv {

TooltipComponent& BuildTooltip(Node& root) {
    auto& tooltip = root.Add<TooltipComponent>();
    tooltip.soundComponent = &kit::Sounds(root, {"tooltip", "dialog_hide"});
    tooltip.container = &root.AddChild("View");
    tooltip.bgImg = &tooltip.container->AddChild("Backdrop").Add<Image>(kit::kNight);

    Node& bubble = kit::Child(*tooltip.container, "Bubble", {860, 0});
    kit::Surface(bubble, "kit/tooltip");
    bubble.Add<ColumnLayout>(StackStyle{.spacing = 32, .padding = Edges::Symmetric(52, 44)});
    bubble.Add<SizeFitter>(FitAxes::Height);
    tooltip.window = &bubble.Add<AnimComponentUi>();
    tooltip.messageTf = &kit::Paragraph(bubble, "Message", "misc/empty", kit::kBody.Sized(50));
    tooltip.okBtn = &kit::Button(kit::Child(bubble, "Ok", {400, 120}), {.term = "misc/ok"});
    return tooltip;
}

}  // namespace qv
