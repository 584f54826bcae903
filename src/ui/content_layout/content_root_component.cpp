/*
 * Collects the child blocks once, then stacks them along one edge and sizes its own node to the
 * result. A block's change signal and the regular measurement both lead to UpdateLayout.
 */
#include "ui/content_layout/content_root_component.h"

namespace qv {

void ContentRootComponent::OnCreate() {
    ContentComponent::OnCreate();
    for (const Node* child : GetNode().Children()) {
        auto* block = child->Get<IContentBlockComponent>();
        if (!block) continue;
        _blockComponents.emplace_back(block);
        block->OnChanged.Add(this, &ContentRootComponent::UpdateLayout);
    }
}

void ContentRootComponent::UpdateLayout() {
    const bool isDown = layoutType == LayoutType::VerticalDown;
    if (_blockComponents.empty() || !(isDown || layoutType == LayoutType::VerticalUp)) return;

    // Filters a copy, so a block that is ignored now can return in a later layout.
    auto blocks = _blockComponents;
    std::erase_if(blocks, [](const auto& block) { return !block || block->IgnoreLayout(); });
    // Stacking up starts at the bottom, so the order is reversed to keep the first child on top.
    if (!isDown) std::ranges::reverse(blocks);

    const Vec2 edge = isDown ? anchor::kTop : anchor::kBottom;
    float distance = isDown ? padding.top : padding.bottom;
    // Each block adds one spacing, one too many in total, so one is taken off here. Padding 20,
    // spacing 10 and blocks of 50 and 30 give 10 + 60 + 40 = 110.
    float height = padding.Total().y - spacing;
    for (const auto& block : blocks) {
        const Edges gap = block->Margin();
        const float step = block->BlockSize().y + spacing;
        const float y = distance + gap.top - gap.bottom;
        block->SetAnchor(edge, edge);
        block->SetPosition({gap.left - gap.right, isDown ? -y : y}, edge);
        distance += std::trunc(step);
        height += step;
    }
    GetNode().SetSizeDelta({width, height});
}

}  // namespace qv
