/*
 * Assigns each shape to a batch with the help of a coarse grid that remembers, per cell, the
 * highest batch drawn there. A shape may join a batch no lower than the marks under it, and it
 * then raises those marks to its own batch. Begin must size and clear the grid before the first
 * Add, and End joins the indices gathered per batch into one array.
 */
#include "engine/canvas/batch_planner.h"

#include <cstring>
#include <utility>

namespace qv {

namespace {

// However odd the window's shape, the grid stays small; the outermost cells stand for all beyond them.
constexpr int kMostCells = 400;

// Plain pointers: this loop is the frame's hottest, also in builds that inline nothing.
int Highest(std::span<const std::int16_t> cells) {
    std::int16_t highest = 0;
    for (const std::int16_t *cell = cells.data(), *end = cell + cells.size(); cell != end; ++cell) {
        highest = *cell > highest ? *cell : highest;
    }
    return highest;
}

}  // namespace

void BatchPlanner::Begin(const Rect& canvas) {
    // The extra cell covers the remainder: a width of 800 gives 66 + 1 = 67 cells, or 804 units,
    // centered on the canvas.
    _columns = std::min(static_cast<int>(canvas.size.x / kCellSize) + 1, kMostCells);
    _rows = std::min(static_cast<int>(canvas.size.y / kCellSize) + 1, kMostCells);
    _origin = canvas.Center() - Vec2{static_cast<float>(_columns), static_cast<float>(_rows)} * kCellSize / 2;
    // Zero stands both for an untouched cell and for batch 0, since either lets a shape join any
    // batch.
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
    const int count = static_cast<int>(_batches.size());
    const auto firstThatFits = [&](int from) {
        while (from < count && (_batches[from].texture != texture || _batches[from].blend != blend)) ++from;
        return from;
    };
    // Nothing can be in the way of the last batch or of a new one, which spares most shapes the search.
    int batch = firstThatFits(0);
    for (int row = cells.bottom; row <= cells.top && batch < count - 1; ++row) {
        // Joining the very batch marked here is fine, as later indices in it draw on top. With
        // tiles in batch 0 and letters in 1, a tile over a letter starts at 0, is pushed to 1 by
        // the mark, does not match there and opens batch 2.
        batch = firstThatFits(std::max(batch, Highest(Row(cells, row))));
    }
    if (batch == count) _batches.push_back({texture, blend});
    // `_indices` may be longer than `_batches` after a busier frame, so it grows only when this
    // batch has no slot yet.
    if (batch == std::ssize(_indices)) _indices.emplace_back();

    _indices[batch].insert(_indices[batch].end(), indices.begin(), indices.end());
    if (batch == 0) return;  // the cells say so already
    const std::span<std::int16_t> firstRow = Row(cells, cells.bottom);
    // No mark is lowered by this, because `batch` is at least the highest one found under the
    // shape.
    std::ranges::fill(firstRow, static_cast<std::int16_t>(batch));
    const std::int16_t* const marks = firstRow.data();
    const std::size_t bytes = firstRow.size_bytes();
    std::int16_t* next = firstRow.data();
    for (int row = cells.bottom; row < cells.top; ++row) std::memcpy(next += _columns, marks, bytes);
}

void BatchPlanner::End(DrawList& list) {
    list.indices.clear();
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        // Batches lie end to end in drawing order: with 12 and 6 indices they start at 0 and 12.
        _batches[i].firstIndex = static_cast<int>(list.indices.size());
        _batches[i].indexCount = static_cast<int>(_indices[i].size());
        list.indices.insert(list.indices.end(), _indices[i].begin(), _indices[i].end());
    }
    list.batches = std::exchange(_batches, {});
}

}  // namespace qv
