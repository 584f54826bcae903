#pragma once

#include "engine/layout/layout_group.h"

namespace qv {

struct GridStyle {
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Edges padding;
    int columns = 0;  // 0: as many as fit
    Vec2 alignment = anchor::kCenter;
    bool alignLastRow = false;  // a short last row is aligned by itself, instead of starting on the left

    bool operator==(const GridStyle&) const = default;
};

// Gives each child a cell of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    explicit GridLayout(GridStyle style = {}) : _style(style) {}

    const GridStyle& Style() const { return _style; }
    void SetStyle(GridStyle style) { Change(_style, style); }

private:
    Extent ComputeWidth() const override;
    Extent ComputeHeight(float width) const override;
    std::vector<Rect> ComputePlaces(const Rect& rect) const override;

    int ColumnsIn(float width) const;

    // The size of that many cells in that many columns, without the padding.
    Vec2 BlockSize(int count, int columns) const;

    GridStyle _style;
};

}  // namespace qv
