#pragma once

#include "ui/content_layout/content_component.h"

namespace qv {

// Only the two vertical types move anything.
enum class LayoutType { None, Horizontal, VerticalDown, VerticalUp, Float };

// Stacks the blocks that are its node's children when it is created, and takes the stack's height. The
// stack starts at the node's pivot, which belongs at the top to stack down and at the bottom to stack up.
// It lays out at its update rate, and at once when a block changes.
class ContentRootComponent final : public ContentComponent {
public:
    ContentRootComponent(LayoutType type, float stackWidth) : layoutType(type), width(stackWidth) {}

    void UpdateLayout();

    LayoutType layoutType;
    float width;
    Edges padding;
    float spacing = 0;

private:
    void OnCreate() override;
    void Measure() override { UpdateLayout(); }

    std::vector<Handle<IContentBlockComponent>> _blockComponents;
};

}  // namespace qv
