/*
 * Builds a cover with a progress bar and switches it on and off. BuildTransitionView must run
 * first, because it stores the two pointers that UpdateView and SetValue use without a null check.
 */
#include "core/scenes/transition_view_component.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace qv {

void TransitionViewComponent::UpdateView(bool isActive) {
    container->SetActive(isActive);
}

void TransitionViewComponent::SetValue(float value) {
    progressImg->SetFillAmount(value);
}

TransitionViewComponent& BuildTransitionView(Node& node) {
    constexpr int kSortingOrder = 600;  // above dialogs and notifications, below alerts
    auto& view = node.Add<TransitionViewComponent>();

    // Only the child starts inactive, so the cover stays hidden until UpdateView(true).
    view.container = &node.AddChild("Container").SetActive(false);
    view.container->Add<Canvas>(kSortingOrder);
    view.container->Add<Image>(Color::Hex(0x2F2755)).SetRaycastTarget(true);

    Node& feather = view.container->AddChild("Feather").Place(anchor::kCenter, {0, 160}, {280, 280});
    feather.Add<Image>("kit/feather").SetFit(ImageFit::Contain);
    Node& bar = view.container->AddChild("Bar").Place(anchor::kCenter, {0, -80}, {640, 44});
    bar.Add<Image>("kit/bar_track");
    // The inset of 6 on each side leaves 628 by 32 of the 640 by 44 track.
    view.progressImg = &bar.AddChild("Fill").Fill(Edges::All(6)).Add<Image>("kit/bar_fill");
    return view;
}

}  // namespace qv
