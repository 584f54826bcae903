/*
 * Overrides a node's measured extent, axis by axis, with the wishes that are set, and lets the
 * content's own values through for the rest.
 */
#include "engine/layout/layout_element.h"

namespace qv {

namespace {

struct AxisWishes {
    std::optional<float> min;
    std::optional<float> preferred;
    std::optional<float> flexible;
};

AxisWishes WishesAlong(Axis axis, const LayoutWishes& wishes) {
    if (axis == Axis::Horizontal) return {wishes.minWidth, wishes.preferredWidth, wishes.flexibleWidth};
    return {wishes.minHeight, wishes.preferredHeight, wishes.flexibleHeight};
}

}  // namespace

bool LayoutElement::HasWish(Axis axis) const {
    const AxisWishes wishes = WishesAlong(axis, _wishes);
    return wishes.min || wishes.preferred || wishes.flexible;
}

Extent LayoutElement::Amend(Axis axis, Extent content) const {
    const AxisWishes wishes = WishesAlong(axis, _wishes);
    const float preferred = wishes.preferred.value_or(content.preferred);
    // The content's minimum gives way to a smaller preferred wish, but a minimum wish wins over
    // both: content with a minimum of 50 and a preferred wish of 30 gives 30 and 30, and a minimum
    // wish of 50 then gives 50 and 50.
    const float min = wishes.min.value_or(std::min(content.min, preferred));
    return {min, std::max(min, preferred), wishes.flexible.value_or(content.flexible)};
}

}  // namespace qv
