/*
 * Fits a node to its text within width and height bounds, and signals when the size changes. The
 * width bounds are worked out on enabling, so a later change of the parent's width counts from the
 * next enabling.
 */
#include "ui/content_layout/text_block_component.h"

#include "engine/text/text.h"

namespace qv {

// The minimum font size is remembered here because Measure sets the style's own to 0 while the
// text fits.
TextBlockComponent::TextBlockComponent(Text& renderer)
    : textField(&renderer), _minFontSize(renderer.Style().minSize) {}

void TextBlockComponent::OnEnable() {
    ContentBlockComponent::OnEnable();
    const int room = static_cast<int>(GetNode().Parent()->Size().x - widthPadding);
    // The upper bound stays above the lower one even in a narrow parent, as std::clamp requires.
    _widthBounds = {minWidth, std::max(room, minWidth + 1)};
    Measure();
}

void TextBlockComponent::Measure() {
    const float wanted = std::ceil(textField->PreferredSize().x);
    const float width = std::clamp<float>(wanted, _widthBounds.Min(), _widthBounds.Max());
    const float height = textField->GetText().empty()
                             ? 0
                             : std::clamp<float>(std::ceil(textField->PreferredSize(width).y),
                                                 heightBounds.Min(), heightBounds.Max());

    TextStyle style = textField->Style();
    style.minSize = wanted >= static_cast<float>(_widthBounds.Max()) ? _minFontSize : 0;
    if (style != textField->Style()) textField->SetStyle(style);

    const Vec2 size{width, height};
    // Without this return, each measurement would signal a change and set off a new layout.
    if (GetNode().Size() == size) return;
    GetNode().SetSize(size);
    OnChanged.Invoke();
}

}  // namespace qv
