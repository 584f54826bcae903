#pragma once

#include <vector>

#include "engine/base/math.h"

namespace qv {

class Node;

// An active node with all that it inherits from its ancestors. Good until the scene next changes.
struct NodeView {
    // The part of the node that the window and the clipping leave, in canvas space.
    Rect VisibleRect() const { return toCanvas.Bounds(localRect).Intersection(clip); }

    // Whether one of the node's raycast targets lies under that point of the canvas.
    bool IsHit(Vec2 point) const;

    Node* node = nullptr;
    Affine toCanvas;
    Rect localRect;
    Rect clip;
    float alpha = 1;  // of the groups; a graphic has its own as well
    int sortingOrder = 0;
    bool blocksRaycasts = true;
};

// Replaces `views` with those of all active nodes, back to front.
void CollectViews(Node& root, const Rect& window, std::vector<NodeView>& views);

}  // namespace qv
