/*
 * Lays equal cells out in rows. The column count comes first, fixed by the style or fitted into
 * the width, and the block size, height and places follow from it. ComputeHeight and ComputePlaces
 * both get it from ColumnsIn, so a height measured for some width matches the rows placed in that
 * width.
 */
#include "engine/layout/grid_layout.h"

namespace qv {

int GridLayout::ColumnsIn(float width) const {
    if (_style.columns > 0) return _style.columns;
    constexpr float kRounding = 0.01f;
    // n cells have only n - 1 gaps, so one gap is added before dividing: a width of 320 without
    // padding, cells of 100 and gaps of 10 give 330.01 / 110, so 3. kRounding keeps an exact fit
    // from losing a column to float error.
    const float room = width - _style.padding.Total().x + _style.spacing.x + kRounding;
    return std::max(1, static_cast<int>(room / std::max(1.0f, _style.cellSize.x + _style.spacing.x)));
}

Vec2 GridLayout::BlockSize(int count, int columns) const {
    // Without this, no cells would come out as minus one gap.
    if (count == 0) return {};
    const int rows = (count + columns - 1) / columns;
    const Vec2 cells{static_cast<float>(std::min(count, columns)), static_cast<float>(rows)};
    return cells * (_style.cellSize + _style.spacing) - _style.spacing;
}

Extent GridLayout::ComputeWidth() const {
    const int count = static_cast<int>(Members().size());
    const auto width = [&](int freeColumns) {
        return BlockSize(count, _style.columns > 0 ? _style.columns : freeColumns).x +
               _style.padding.Total().x;
    };
    // At least one column, at best a single row; a fixed column count makes the two equal.
    return {width(1), width(count)};
}

Extent GridLayout::ComputeHeight(float width) const {
    const float height =
        BlockSize(static_cast<int>(Members().size()), ColumnsIn(width)).y + _style.padding.Total().y;
    return {height, height};
}

std::vector<Rect> GridLayout::ComputePlaces(const Rect& rect) const {
    const int count = static_cast<int>(Members().size());
    const int columns = ColumnsIn(rect.size.x);
    const Rect inner = rect.Inset(_style.padding);
    const Vec2 block = BlockSize(count, columns);
    const Vec2 step = _style.cellSize + _style.spacing;
    // y grows upwards, so this is the block's upper edge and the rows step down from it.
    const float top = inner.min.y + (inner.size.y - block.y) * _style.alignment.y + block.y;

    std::vector<Rect> places;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // BlockSize caps the count at `columns`, so full rows keep the full width: 7 cells in 3
        // columns pass 7, 4 and 1, and only the last row is narrower.
        const float rowWidth = _style.alignLastRow ? BlockSize(count - row * columns, columns).x : block.x;
        const float left = inner.min.x + (inner.size.x - rowWidth) * _style.alignment.x;
        places.push_back({{left + step.x * static_cast<float>(i % columns),
                           top - step.y * static_cast<float>(row) - _style.cellSize.y},
                          _style.cellSize});
    }
    return places;
}

}  // namespace qv
