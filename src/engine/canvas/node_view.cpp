/*
 * Flattens the active nodes into a list of views in drawing order and tests points against a view.
 * Collect visits parents before children and hands each view down as what the children inherit.
 * SortByOrder then arranges the list by sorting order, keeping the tree's order among equals.
 */
#include "engine/canvas/node_view.h"

#include <span>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/graphic.h"

namespace qv {

namespace {

NodeView ViewOf(Node& node, const NodeView& parent, const Rect& window) {
    NodeView view = parent;
    view.node = &node;
    view.localRect = node.RectIn(parent.localRect);
    view.toCanvas =
        parent.toCanvas * Affine::From(node.PositionIn(parent.localRect), node.Rotation(), node.Scale());

    const NodeRoles& roles = node.Roles();
    // Comes before the node's own clipping: a canvas drops what its ancestors cut off, yet a clip
    // on the same node still applies.
    if (roles.canvas) {
        view.sortingOrder = roles.canvas->SortingOrder();
        view.clip = window;
    }
    if (roles.clip) {
        // The clip stays an upright rectangle, so a turned node clips to its bounds and not to its
        // slanted edges.
        view.clip = view.clip.Intersection(view.toCanvas.Bounds(view.localRect.Inset(roles.clip->Padding())));
    }
    if (const CanvasGroup* group = roles.group) {
        // Groups multiply: 0.5 inside 0.5 gives 0.25, unless the inner one ignores its parents and
        // stays at 0.5.
        view.alpha = group->Alpha() * (group->IgnoreParentGroups() ? 1 : parent.alpha);
        view.blocksRaycasts =
            group->BlocksRaycasts() && (group->IgnoreParentGroups() || parent.blocksRaycasts);
    }
    return view;
}

void Collect(Node& node, const NodeView& parent, const Rect& window, std::vector<NodeView>& views) {
    if (!node.IsActiveInHierarchy()) return;
    const NodeView view = ViewOf(node, parent, window);
    views.push_back(view);
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), view, window, views);
}

// Neighbours nearly always share their order, so whole stretches are sorted and each view moves once.
void SortByOrder(std::vector<NodeView>& views) {
    // Orders 0, 0, 5, 5, 0 make three stretches, which sort to 0, 0, 0, 5, 5.
    std::vector<std::span<const NodeView>> stretches;
    for (const NodeView *first = views.data(), *end = first + views.size(); first != end;) {
        const NodeView* next = first;
        while (next != end && next->sortingOrder == first->sortingOrder) ++next;
        stretches.emplace_back(std::exchange(first, next), next);
    }
    const auto orderOf = [](std::span<const NodeView> stretch) { return stretch.front().sortingOrder; };
    if (std::ranges::is_sorted(stretches, {}, orderOf)) return;
    std::ranges::stable_sort(stretches, {}, orderOf);

    // The stretches point into `views`, so the result has to be built aside before it replaces
    // them.
    std::vector<NodeView> sorted;
    sorted.reserve(views.size());
    for (const auto stretch : stretches) sorted.insert(sorted.end(), stretch.begin(), stretch.end());
    views = std::move(sorted);
}

}  // namespace

bool NodeView::IsHit(Vec2 point) const {
    // A node scaled to nothing has no inverse transform with which to bring the point into its
    // local space.
    if (!blocksRaycasts || clip.IsEmpty() || !clip.Contains(point) || toCanvas.Determinant() == 0)
        return false;
    return std::ranges::any_of(node->Roles().graphics, [&](const Graphic* graphic) {
        return graphic->IsRaycastTarget() && graphic->Hits(localRect, toCanvas.InversePoint(point));
    });
}

void CollectViews(Node& root, const Rect& window, std::vector<NodeView>& views) {
    views.clear();
    Collect(root, {.clip = window}, window, views);
    SortByOrder(views);
}

}  // namespace qv
