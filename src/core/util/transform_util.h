#pragma once

#include "engine/scene/node.h"

namespace qv {

struct TransformUtil {
    // Puts the node on its parent's pivot, upright and unscaled. Null is ignored.
    static void ResetTransform(Node* node) {
        if (node) node->SetLocalPosition({}).SetRotation(0).SetScale(1);
    }

    // The middle of the node's rectangle in canvas space, wherever its pivot is.
    static Vec2 GetPositionOnCanvas(const Node& node) { return node.CanvasRect().Center(); }
};

}  // namespace qv
