/*
 * Turns each child into a request along an axis, adds the requests up to what the stack asks for,
 * and shares the given room out again as spans. Widths are settled first, since a child's height
 * may depend on its width, and requests and spans are matched with the members by index. Along the
 * stack's direction the children follow one another; across it each one gets the whole breadth
 * within the padding. Vertical spans count down from the top until ComputePlaces turns them into
 * y, which grows upwards.
 */
#include "engine/layout/stack_layout.h"

#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"

namespace qv {

namespace {

// The length of one of several neighbours that together ask for `total` and get `room`.
float LengthInLine(const Extent& own, const Extent& total, float room) {
    // Both `total` and `room` include padding and gaps, which cancel out in the differences. With
    // a room of 300 and a preferred total of 200, children with flexible 1 and 3 get 25 and 75 on
    // top of their preferred lengths.
    if (room >= total.preferred) {
        return own.preferred +
               (total.flexible > 0 ? (room - total.preferred) * own.flexible / total.flexible : 0);
    }
    if (room <= total.min) return own.min;
    // Each child gives up the same fraction of its slack: for totals of 100 and 200 and a room of
    // 150, a child asking for 50 to 100 gets 75. The checks above leave the room strictly between
    // the totals, so the divisor is above zero.
    return own.min + (own.preferred - own.min) * (room - total.min) / (total.preferred - total.min);
}

// The minimum wins even when it is more than the room, so the result can overflow.
float LengthAlone(const Extent& own, float room) {
    return std::max(own.min, own.flexible > 0 ? room : std::min(room, own.preferred));
}

}  // namespace

StackLayout::Request StackLayout::RequestOf(const Node& child, Axis axis, float width) const {
    const bool isWidth = axis == Axis::Horizontal;
    const NodeRoles& roles = child.Roles();
    const bool isFitted = roles.fitter && roles.fitter->Fits(axis);
    const bool stretches = Along(axis, child.AnchorMin()) != Along(axis, child.AnchorMax());
    const bool hasWish = roles.element && roles.element->HasWish(axis);
    const bool isControlled = stretches || hasWish || (isWidth ? _style.controlWidth : _style.controlHeight);

    // Stands only for a child that is neither controlled nor fitted, whose anchors therefore
    // coincide on this axis.
    Extent extent{.preferred = Along(axis, child.SizeDelta())};
    if (isControlled || isFitted) extent = isWidth ? MeasureWidth(child) : MeasureHeight(child, width);
    const bool isFixed = isFitted || !isControlled;
    // Equal minimum and preferred lengths keep the child from being squeezed. The expand style can
    // still make it flexible below, which widens its cell but not the child.
    if (isFixed) extent = {extent.preferred, extent.preferred, 0};
    if (isWidth ? _style.expandWidth : _style.expandHeight) extent.flexible = std::max(extent.flexible, 1.0f);

    const bool fillsBreadth = stretches && axis != _direction && !hasWish && !isFixed;
    return {extent, isFixed, fillsBreadth};
}

std::vector<StackLayout::Request> StackLayout::WidthRequests() const {
    std::vector<Request> requests;
    for (const Node* child : Members()) requests.push_back(RequestOf(*child, Axis::Horizontal, 0));
    return requests;
}

std::vector<StackLayout::Request> StackLayout::HeightRequests(const std::vector<Span>& widths) const {
    std::vector<Request> requests;
    for (const Node* child : Members()) {
        // Until the push, the size of `requests` is the index of the current member.
        requests.push_back(RequestOf(*child, Axis::Vertical, widths[requests.size()].length));
    }
    return requests;
}

Extent StackLayout::Total(Axis axis, const std::vector<Request>& requests) const {
    const bool isInLine = axis == _direction;
    const auto join = [isInLine](float a, float b) { return isInLine ? a + b : std::max(a, b); };
    Extent total;
    for (const Request& request : requests) {
        const Extent& own = request.extent;
        total = {join(total.min, own.min), join(total.preferred, own.preferred),
                 join(total.flexible, own.flexible)};
    }
    float gaps = Along(axis, _style.padding.Total());
    // The size is unsigned, so without the check an empty stack would wrap round to a huge number
    // of gaps.
    if (isInLine && !requests.empty()) gaps += _style.spacing * static_cast<float>(requests.size() - 1);
    return {total.min + gaps, total.preferred + gaps, total.flexible};
}

std::vector<StackLayout::Span> StackLayout::Share(Axis axis, const std::vector<Request>& requests,
                                                  float room) const {
    const bool isInLine = axis == _direction;
    // alignment.y counts up from the bottom but spans count down from the top, so 1 becomes 0
    // here.
    const float alignment = axis == Axis::Horizontal ? _style.alignment.x : 1 - _style.alignment.y;
    const float breadth = room - Along(axis, _style.padding.Total());
    const Extent total = Total(axis, requests);

    float cursor = axis == Axis::Horizontal ? _style.padding.left : _style.padding.top;
    // Shifts the whole line by its share of the unused room: 200 in a room of 300, centred, starts
    // 50 further on. If the minimum total exceeds the room, the shift is negative and the overflow
    // is split by the same alignment.
    if (isInLine) cursor += (room - LengthAlone(total, room)) * alignment;
    std::vector<Span> spans;
    for (const Request& request : requests) {
        const float cell = isInLine ? LengthInLine(request.extent, total, room) : breadth;
        float length = LengthAlone(request.extent, cell);
        if (request.fillsBreadth) length = std::max(length, cell);
        // A fixed child keeps its length and is aligned inside its cell: 100 in a cell of 160,
        // centred, starts 30 into it.
        if (request.isFixed) length = request.extent.preferred;
        spans.push_back({cursor + (cell - length) * alignment, length});
        if (isInLine) cursor += cell + _style.spacing;
    }
    return spans;
}

Extent StackLayout::ComputeWidth() const {
    return Total(Axis::Horizontal, WidthRequests());
}

Extent StackLayout::ComputeHeight(float width) const {
    // Shares the width out just as ComputePlaces does, so that children are measured at the widths
    // they will get.
    return Total(Axis::Vertical, HeightRequests(Share(Axis::Horizontal, WidthRequests(), width)));
}

std::vector<Rect> StackLayout::ComputePlaces(const Rect& rect) const {
    const std::vector<Span> widths = Share(Axis::Horizontal, WidthRequests(), rect.size.x);
    const std::vector<Span> heights = Share(Axis::Vertical, HeightRequests(widths), rect.size.y);
    std::vector<Rect> places;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        places.push_back({{rect.min.x + widths[i].start, rect.Max().y - heights[i].start - heights[i].length},
                          {widths[i].length, heights[i].length}});
    }
    return places;
}

}  // namespace qv
