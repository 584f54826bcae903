#pragma once

#include "engine/canvas/batch_planner.h"
#include "engine/canvas/node_view.h"
#include "engine/canvas/painter.h"

namespace qv {

// Builds the draw list. It cuts shapes to their clipping itself, so that clipping costs no draw call.
class DrawListPainter final : public Painter {
public:
    void Begin(const Rect& canvas, float pixelsPerUnit);
    void SetView(const NodeView& view);
    void End();

    const DrawList& GetDrawList() const { return _list; }

    void Quad(const std::shared_ptr<Texture>& texture, const Rect& rect, const Rect& uv, Color color,
              BlendMode blend) override;
    void Polygon(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners, Color color,
                 BlendMode blend) override;
    const Affine& ToCanvas() const override { return _view.toCanvas; }
    float PixelsPerUnit() const override { return _pixelsPerUnit; }

private:
    // What one graphic draws in a row from one texture. It is batched as a whole.
    struct Run {
        std::shared_ptr<Texture> texture;
        BlendMode blend = BlendMode::Alpha;
        Vec2 low;
        Vec2 high;
        std::vector<int> indices;
    };

    // These two take canvas space.
    void Draw(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners, Color color,
              BlendMode blend);
    std::span<const Corner> Clip(std::span<const Corner> corners);

    void Append(std::span<const Corner> corners, Color color);
    void EndRun();

    DrawList _list;
    BatchPlanner _planner;
    NodeView _view;
    float _pixelsPerUnit = 1;
    Run _run;
    std::vector<Corner> _mapped;
    std::vector<Corner> _halfClipped;
    std::vector<Corner> _clipped;
};

}  // namespace qv
