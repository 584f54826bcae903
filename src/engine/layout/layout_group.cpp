/*
 * Caches what a group asks for and sets its children's sizes and positions. The node's revision is
 * the key: a measurement holds while it is unchanged, and an unforced Arrange returns early if the
 * rectangle is the same too. Subclasses compute the sizes and places, and their rectangles are
 * matched with Members by index, so they must return one for each member in that order.
 */
#include "engine/layout/layout_group.h"

#include "engine/layout/layout_element.h"

namespace qv {

bool LayoutGroup::TakesPart(const Node& child) {
    const LayoutElement* element = child.Roles().element;
    return child.IsActive() && !(element && element->Wishes().ignore);
}

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members = GetNode().Children();
    std::erase_if(members, [](const Node* child) { return !TakesPart(*child); });
    return members;
}

Extent LayoutGroup::Width() const {
    const long revision = GetNode().Revision();
    if (_width.revision != revision) _width = {.revision = revision, .extent = ComputeWidth()};
    return _width.extent;
}

Extent LayoutGroup::Height(float width) const {
    const long revision = GetNode().Revision();
    // Only the last width is remembered, so asking for two widths in turn computes the height each
    // time.
    if (_height.revision != revision || _height.width != width)
        _height = {revision, width, ComputeHeight(width)};
    return _height.extent;
}

void LayoutGroup::Arrange(bool isForced) {
    const Rect rect = GetNode().LocalRect();
    if (!isForced && GetNode().Revision() == _arrangedRevision && rect == _arrangedRect) return;

    const std::vector<Node*> members = Members();
    const std::vector<Rect> rects = ComputePlaces(rect);
    std::vector<Place> places;
    places.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) {
        Node& child = members[i]->SetSize(rects[i].size);
        // The point that the anchored position counts from: anchors at 0 and 1 with a pivot of 0.5
        // give the middle of the group's rectangle.
        const Vec2 anchorPoint =
            rect.min +
            rect.size * (child.AnchorMin() + (child.AnchorMax() - child.AnchorMin()) * child.Pivot());
        places.push_back({child.GetInstanceId(), rects[i].min + rects[i].size * child.Pivot() - anchorPoint});
    }
    // One changed place, or a member added or removed, positions all members again, not just that
    // one.
    if (isForced || places != _places) {
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i]->SetAnchoredPosition(places[i].anchoredPosition);
        _places = std::move(places);
    }
    // Read afresh, so that a revision raised by setting the children counts as already arranged.
    _arrangedRevision = GetNode().Revision();
    _arrangedRect = rect;
}

}  // namespace qv
