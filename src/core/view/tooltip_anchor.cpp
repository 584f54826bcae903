/*
 * Keeps a list of the enabled anchors, so that a control can be found by its target without a
 * search of the scene. Enabling puts an anchor at the front and disabling takes it out; Find
 * returns the first match whose centre lies inside the window.
 */
#include "core/view/tooltip_anchor.h"

#include <vector>

#include "engine/canvas/stage.h"
#include "engine/loop/app_local.h"
#include "engine/loop/engine.h"
#include "engine/scene/node.h"

namespace qv {

namespace {

// The one enabled last comes first.
std::vector<Handle<TooltipAnchor>>& ActiveAnchors() {
    return AppLocal<std::vector<Handle<TooltipAnchor>>>();
}

bool IsInsideWindow(const Node& node) {
    return Engine::Current().GetStage().CanvasRect().Contains(node.CanvasRect().Center());
}

}  // namespace

Node* TooltipAnchor::Find(TooltipTarget target) {
    for (const TooltipAnchor* anchor : ActiveAnchors()) {
        if (anchor && anchor->_target == target && IsInsideWindow(anchor->GetNode()))
            return &anchor->GetNode();
    }
    return nullptr;
}

void TooltipAnchor::OnEnable() {
    ActiveAnchors().insert(ActiveAnchors().begin(), this);
}

void TooltipAnchor::OnDisable() {
    // Handles that have become null go in the same pass.
    std::erase_if(ActiveAnchors(), [this](const TooltipAnchor* anchor) { return !anchor || anchor == this; });
}

}  // namespace qv
