#include "drive/tap_map.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/stage.h"
#include "engine/input/delivery.h"
#include "engine/scene/scene_tree.h"

namespace qv::drive {

namespace {

// Where to try a node whose middle is covered, as fractions of its size.
constexpr float kSpots[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

bool StopsPointers(const NodeView& view) {
    if (!view.blocksRaycasts) return false;
    for (const Graphic* graphic : view.node->Roles().graphics) {
        if (graphic->IsRaycastTarget()) return true;
    }
    return false;
}

}  // namespace

TapMap::TapMap(Stage& stage) : _stage(stage), _visible(stage.VisibleNodes()) {
    // What has faded out still stops a pointer, so the visible nodes are not enough.
    std::vector<NodeView> views;
    CollectViews(SceneRoot(), stage.CanvasRect(), views);
    for (const NodeView& view : views) {
        if (!StopsPointers(view)) continue;
        const Node* control = FindHandlerNode<IPointerHandler>(view.node);
        _targets.push_back({view, control});
        if (control) _controls.insert(control);
    }
    std::ranges::reverse(_targets);
}

std::optional<Vec2> TapMap::TapPoint(const Node& control, const Rect& rect) const {
    if (!_controls.contains(&control)) return {};
    for (const float y : kSpots) {
        for (const float x : kSpots) {
            const Vec2 pixel = rect.min + rect.size * Vec2{x, y};
            if (ControlAt(pixel) == &control) return pixel;
        }
    }
    return {};
}

const Node* TapMap::ControlAt(Vec2 pixel) const {
    const Vec2 point = _stage.ToCanvas(pixel);
    for (const Target& target : _targets) {
        if (target.view.IsHit(point)) return target.control;
    }
    return nullptr;
}

}  // namespace qv::drive
