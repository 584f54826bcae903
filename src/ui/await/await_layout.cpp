/*
 * Builds the overlay switched off. The component sits on the root and not on the view it hides, so
 * hiding does not deactivate its own node.
 */
#include "engine/canvas/hit_area.h"
#include "ui/await/await_component.h"
#include "ui/theme/kit.h"

namespace qv {

AwaitComponent& BuildAwaitOverlay(Node& root) {
    auto& overlay = root.Add<AwaitComponent>();
    Node& view = root.AddChild("Wait").SetActive(false);
    view.Add<HitArea>();
    overlay.container = &view;
    overlay.bgImg = &view.Add<Image>(kit::kNight);
    overlay.processImg = &kit::Picture(kit::Child(view, "Spinner", {160, 160}), "kit/spinner");
    return overlay;
}

}  // namespace qv
