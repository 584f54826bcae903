#pragma once

#include <optional>

#include "engine/base/math.h"

namespace qv {

class Node;

enum class Axis { Horizontal, Vertical };

constexpr float Along(Axis axis, Vec2 v) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

// What a node asks for along one axis.
struct Extent {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  // its share of the room that is left over
};

// What the node's layout group, or else its graphics, ask for, as amended by its LayoutElement.
Extent MeasureWidth(const Node& node);
Extent MeasureHeight(const Node& node, float width);

// Layout runs by itself at the end of the frame. This runs it now for the node and all below it, and for
// the groups that it is part of, so that sizes and positions can be read at once. It works on inactive
// and detached nodes too, and puts back children that were moved from their places.
void ForceLayout(Node& node);

// The stage's step: lays out whatever has changed under `root`.
void UpdateLayout(Node& root);

}  // namespace qv
