/*
 * Turns a measured size into the minimum and preferred size of a layout element, so that the group
 * can neither squeeze it below that size nor prefer another. Subclasses supply the measurement,
 * and Measure clamps and applies it.
 */
#include "ui/content_layout/component_to_layout_element.h"

#include "engine/layout/layout_element.h"
#include "engine/text/text.h"

namespace qv {

void ComponentToLayoutElement::IgnoreLayoutElement(bool value) {
    layoutElement->SetIgnoreLayout(value);
}

void ComponentToLayoutElement::Measure() {
    if (!layoutElement) return;
    _size = UpdateValues().value_or(_size);
    LayoutWishes wishes = layoutElement->Wishes();
    wishes.minWidth = wishes.preferredWidth =
        std::clamp<float>(_size.x, widthBounds.Min(), widthBounds.Max());
    wishes.minHeight = wishes.preferredHeight =
        std::clamp<float>(_size.y, heightBounds.Min(), heightBounds.Max());
    layoutElement->SetWishes(wishes);
}

std::optional<Vec2> TextToLayoutElement::UpdateValues() {
    if (!textField) return std::nullopt;
    // A zero size is still clamped, so with the default bounds an empty text asks for 400 by 140.
    if (textField->GetText().empty()) return Vec2{};
    // The width is capped first, because the height depends on where the text wraps.
    const float width = std::min<float>(std::ceil(textField->PreferredSize().x), widthBounds.Max());
    return Vec2{width, textField->PreferredSize(width).y};
}

std::optional<Vec2> TransformToLayoutElement::UpdateValues() {
    if (!rectTransform) return std::nullopt;
    // Must come before the early return, or an element left out would stay in the group's layout.
    IgnoreLayoutElement(!rectTransform->IsActive());
    if (!rectTransform->IsActive()) return std::nullopt;
    return rectTransform->SizeDelta();
}

}  // namespace qv
