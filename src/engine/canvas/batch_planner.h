#pragma once

#include "engine/render/draw_list.h"

namespace qv {

// Groups a frame's shapes into few draw calls. A shape joins an earlier batch of its texture whenever
// nothing in the batches between lies under it, so a board of tiles with a letter on each takes two calls
// and looks exactly as if it were drawn in order.
class BatchPlanner {
public:
    void Begin(const Rect& canvas);

    // Shapes come back to front; `bounds` lies within the canvas.
    void Add(const std::shared_ptr<Texture>& texture, BlendMode blend, const Rect& bounds,
             std::span<const int> indices);

    // Replaces the list's indices and batches.
    void End(DrawList& list);

private:
    static constexpr float kCellSize = 12;

    struct Cells {
        int left, right, bottom, top;  // inclusive
    };

    Cells CellsUnder(const Rect& bounds) const;
    std::span<std::int16_t> Row(const Cells& cells, int row);

    Vec2 _origin;
    int _columns = 0;
    int _rows = 0;
    std::vector<std::int16_t> _topBatch;  // for each cell of the canvas, the last batch that draws there
    std::vector<DrawList::Batch> _batches;
    std::vector<std::vector<int>> _indices;  // by batch; kept between frames for their memory
};

}  // namespace qv
