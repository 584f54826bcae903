/*
 * Measures nodes and runs the layout pass over a tree. A measurement comes from the node's group,
 * or else from the largest of its graphics, and its LayoutElement has the last word. The pass fits
 * and arranges a node before it goes down to the children, and an unforced one costs little where
 * revision and size are unchanged.
 */
#include "engine/layout/layout.h"

#include "engine/canvas/graphic.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_group.h"
#include "engine/layout/size_fitter.h"

namespace qv {

namespace {

Extent MeasureGraphics(const Node& node, Axis axis, std::optional<float> width) {
    Extent extent;
    for (const Graphic* graphic : node.Roles().graphics) {
        extent.preferred = std::max(extent.preferred, Along(axis, graphic->PreferredSize(width)));
    }
    return extent;
}

Extent Amended(const Node& node, Axis axis, Extent content) {
    return node.Roles().element ? node.Roles().element->Amend(axis, content) : content;
}

// Such a node gets its size from the parent's group, so its own fitter must not set it as well.
bool IsPlacedByParent(const Node& node) {
    return node.Parent() && node.Parent()->Roles().layout && LayoutGroup::TakesPart(node);
}

// From the top down: a group needs its own size before it can give its children theirs.
void LayOut(Node& node, bool isForced) {
    const NodeRoles& roles = node.Roles();
    // Fit may change the size that Arrange is about to read, so it goes first.
    if (roles.fitter && !IsPlacedByParent(node)) roles.fitter->Fit();
    if (roles.layout) roles.layout->Arrange(isForced);
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).IsActive()) LayOut(node.Child(i), isForced);
    }
}

}  // namespace

Extent MeasureWidth(const Node& node) {
    const LayoutGroup* group = node.Roles().layout;
    return Amended(node, Axis::Horizontal,
                   group ? group->Width() : MeasureGraphics(node, Axis::Horizontal, std::nullopt));
}

Extent MeasureHeight(const Node& node, float width) {
    const LayoutGroup* group = node.Roles().layout;
    return Amended(node, Axis::Vertical,
                   group ? group->Height(width) : MeasureGraphics(node, Axis::Vertical, width));
}

void ForceLayout(Node& node) {
    Node* top = &node;
    for (Node* above = node.Parent(); above; above = above->Parent()) {
        // The climb does not stop at a plain node in between, so `top` ends as the highest
        // ancestor with a group or fitter.
        if (above->Roles().layout || above->Roles().fitter) top = above;
    }
    // This settles the node's own size before its children are forced into place. LayOut skips
    // inactive children and may not reach the node from above, so the second call starts at the
    // node itself.
    if (top != &node) LayOut(*top, false);
    LayOut(node, true);
}

void UpdateLayout(Node& root) {
    LayOut(root, false);
}

}  // namespace qv
