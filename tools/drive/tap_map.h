#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/canvas/node_view.h"

namespace qv {
class Stage;
}

namespace qv::drive {

// Which control a tap would reach, anywhere in the window. It answers as the stage's hit test does, but
// looks only at the few nodes that stop a pointer. Good until the next frame.
class TapMap {
public:
    explicit TapMap(Stage& stage);

    // The nodes that are neither faded out nor wholly clipped or off screen, back to front.
    const std::vector<NodeView>& VisibleNodes() const { return _visible; }

    // The controls that some tap could reach, were nothing in the way.
    const std::unordered_set<const Node*>& Controls() const { return _controls; }

    // A pixel of that window rectangle at which a tap reaches the control: its middle if that will do.
    std::optional<Vec2> TapPoint(const Node& control, const Rect& rect) const;

private:
    struct Target {
        NodeView view;
        const Node* control;  // null if the tap would be swallowed
    };

    const Node* ControlAt(Vec2 pixel) const;

    Stage& _stage;
    std::vector<NodeView> _visible;
    std::vector<Target> _targets;  // front to back
    std::unordered_set<const Node*> _controls;
};

}  // namespace qv::drive
