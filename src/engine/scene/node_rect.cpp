/*
 * Turns the placing calls into anchors, anchored position and size delta, and works out sizes and
 * positions from them. Nothing derived is stored, so readings walk up through the parents as
 * needed.
 */
#include "engine/scene/node.h"

namespace qv {

Node& Node::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
    return SetAnchors(anchor, anchor).SetAnchoredPosition(offset).SetSizeDelta(size);
}

Node& Node::Fill(Edges margins) {
    return SetAnchors(anchor::kBottomLeft, anchor::kTopRight)
        .SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

Node& Node::DockTop(float distance, float height, float sideMargin) {
    return SetAnchors(anchor::kTopLeft, anchor::kTopRight)
        .SetOffsets({sideMargin, -distance - height}, {-sideMargin, -distance});
}

Node& Node::DockBottom(float distance, float height, float sideMargin) {
    return SetAnchors(anchor::kBottomLeft, anchor::kBottomRight)
        .SetOffsets({sideMargin, distance}, {-sideMargin, distance + height});
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    Assign(_anchorMin, min);
    return Assign(_anchorMax, max);
}

// Solves OffsetMin and OffsetMax for the stored fields. Fill with margins of 10 and a centred
// pivot gives a size delta of -20 and an anchored position of 10 - 20 * 0.5 = 0.
Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

Vec2 Node::Size() const {
    return _anchorMin == _anchorMax ? _sizeDelta : LocalRect().size;
}

// In a parent 800 wide, anchors from 0 to 1 and a wanted width of 300 give -500.
Vec2 Node::SizeDeltaFor(Vec2 size) const {
    return size - ParentRect().size * (_anchorMax - _anchorMin);
}

Node& Node::SetLocalPosition(Vec2 position) {
    const Vec2 anchorPoint = LocalPosition() - _anchoredPosition;
    return SetAnchoredPosition(position - anchorPoint);
}

Node& Node::SetPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->ToCanvas().InversePoint(position) : position);
}

Affine Node::ToCanvas() const {
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    return _parent ? _parent->ToCanvas() * local : local;
}

}  // namespace qv
