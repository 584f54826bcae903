#include "engine/canvas/batch_planner.h"

#include <utility>

namespace qv {

namespace {

// However odd the window's shape, the grid stays small; the outermost cells stand for all beyond them.
constexpr int kMostCells = 400;

}  // namespace

void BatchPlanner::Begin(const Rect& canvas) {
    _columns = std::min(static_cast<int>(canvas.size.x / kCellSize) + 1, kMostCells);
    _rows = std::min(static_cast<int>(canvas.size.y / kCellSize) + 1, kMostCells);
    _origin = canvas.Center() - Vec2{static_cast<float>(_columns), static_cast<float>(_rows)} * kCellSize / 2;
    _topBatch.assign(static_cast<std::size_t>(_columns) * _rows, 0);
    _batches.clear();
    for (std::vector<int>& indices : _indices) indices.clear();
}

BatchPlanner::Cells BatchPlanner::CellsUnder(const Rect& bounds) const {
    const auto cell = [](float offset, int count) {
        return std::clamp(static_cast<int>(offset / kCellSize), 0, count - 1);
    };
    const Vec2 low = bounds.min - _origin;
    const Vec2 high = bounds.Max() - _origin;
    return {cell(low.x, _columns), cell(high.x, _columns), cell(low.y, _rows), cell(high.y, _rows)};
}

std::span<std::int16_t> BatchPlanner::Row(const Cells& cells, int row) {
    return std::span(_topBatch).subspan(row * _columns + cells.left, cells.right - cells.left + 1);
}

void BatchPlanner::Add(const std::shared_ptr<Texture>& texture, BlendMode blend, const Rect& bounds,
                       std::span<const int> indices) {
    const Cells cells = CellsUnder(bounds);
    std::int16_t batch = 0;
    for (int row = cells.bottom; row <= cells.top; ++row) {
        for (const std::int16_t top : Row(cells, row)) batch = std::max(batch, top);
    }
    while (batch < std::ssize(_batches) &&
           (_batches[batch].texture != texture || _batches[batch].blend != blend))
        ++batch;
    if (batch == std::ssize(_batches)) _batches.push_back({texture, blend});
    if (batch == std::ssize(_indices)) _indices.emplace_back();

    _indices[batch].insert(_indices[batch].end(), indices.begin(), indices.end());
    for (int row = cells.bottom; row <= cells.top; ++row) std::ranges::fill(Row(cells, row), batch);
}

void BatchPlanner::End(DrawList& list) {
    list.indices.clear();
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        _batches[i].firstIndex = static_cast<int>(list.indices.size());
        _batches[i].indexCount = static_cast<int>(_indices[i].size());
        list.indices.insert(list.indices.end(), _indices[i].begin(), _indices[i].end());
    }
    list.batches = std::exchange(_batches, {});
}

}  // namespace qv
