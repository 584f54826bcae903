#pragma once

#include "core/util/min_max_int.h"
#include "ui/content_layout/content_component.h"

namespace qv {

class LayoutElement;
class Text;

// Measures something, and makes that size, held within bounds, what a layout element asks of its group.
class ComponentToLayoutElement : public ContentBlockComponent {
public:
    void IgnoreLayoutElement(bool value);

    LayoutElement* layoutElement = nullptr;
    MinMaxInt widthBounds{400, 720};
    MinMaxInt heightBounds{140, 800};

protected:
    // Nothing keeps the last measurement.
    virtual std::optional<Vec2> UpdateValues() = 0;

private:
    void Measure() final;

    Vec2 _size;
};

class TextToLayoutElement final : public ComponentToLayoutElement {
public:
    Text* textField = nullptr;

private:
    std::optional<Vec2> UpdateValues() override;
};

// While the measured node is inactive, the group leaves the element out.
class TransformToLayoutElement final : public ComponentToLayoutElement {
public:
    Node* rectTransform = nullptr;

private:
    std::optional<Vec2> UpdateValues() override;
};

}  // namespace qv
