/*
 * Fits the canvas to the window, converts points between the two, finds nodes under a point and
 * fills the draw list. Hit tests, queries and drawing share one list of views, which is rebuilt
 * only when the scene's revision has changed. Refresh keeps a revision of its own, since a hit
 * test may have renewed the views without drawing them.
 */
#include "engine/canvas/stage.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/canvas/graphic.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene_tree.h"

namespace qv {

Stage::Stage(SceneTree& scene, Vec2 windowSize) : _scene(scene) {
    SetWindowSize(windowSize);
}

void Stage::SetWindowSize(Vec2 pixels) {
    // At least one pixel each way, so that the scale never becomes zero and can be divided by.
    const Vec2 size{std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    if (std::exchange(_windowSize, size) == size) return;
    // The smaller ratio, so that the reference size fits both ways: a window twice as wide and
    // three times as high gets 2 pixels to a unit.
    _pixelsPerUnit = std::min(_windowSize.x / kReferenceSize.x, _windowSize.y / kReferenceSize.y);
    _scene.Root().Place(anchor::kCenter, {}, CanvasSize());
    _scene.MarkChanged();
    log::Catching("OnResized", [this] { OnResized.Invoke(); });
}

void Stage::SetInsets(Edges pixels) {
    if (std::exchange(_insets, pixels) == pixels) return;
    log::Catching("OnResized", [this] { OnResized.Invoke(); });
}

Vec2 Stage::ToCanvas(Vec2 pixel) const {
    // Pixels start at the top left and go down, the canvas at its centre and goes up: in an 800 by
    // 600 window at 2 pixels a unit, pixel 0, 0 is -200, 150.
    return (pixel - _windowSize / 2) * Vec2{1, -1} / _pixelsPerUnit;
}

Vec2 Stage::ToWindow(Vec2 point) const {
    return point * Vec2{1, -1} * _pixelsPerUnit + _windowSize / 2;
}

Rect Stage::RectToWindow(const Rect& rect) const {
    // The canvas rectangle's top left becomes the window rectangle's minimum, because y is turned
    // over.
    return {ToWindow({rect.min.x, rect.Max().y}), rect.size * _pixelsPerUnit};
}

Rect Stage::SafeArea() const {
    const Vec2 column{kWidestPlayColumn, CanvasSize().y};
    const Rect clear{ToCanvas({_insets.left, _windowSize.y - _insets.bottom}),
                     (_windowSize - _insets.Total()) / _pixelsPerUnit};
    return clear.Intersection({-column / 2, column});
}

Node* Stage::HitTest(Vec2 point) {
    RefreshViews();
    // Backwards, because what is drawn last lies on top.
    for (const NodeView& view : _views | std::views::reverse) {
        if (view.IsHit(point)) return view.node;
    }
    return nullptr;
}

std::vector<NodeView> Stage::VisibleNodes() {
    RefreshViews();
    std::vector<NodeView> visible;
    std::ranges::copy_if(_views, std::back_inserter(visible), [](const NodeView& view) {
        return view.alpha > 0 && !view.VisibleRect().IsEmpty();
    });
    return visible;
}

void Stage::RefreshViews() {
    if (_viewedSceneRevision == _scene.Revision()) return;
    UpdateLayout(_scene.Root());
    CollectViews(_scene.Root(), CanvasRect(), _views);
    // Read again after the layout, so that changes made by the layout itself do not call for
    // another round.
    _viewedSceneRevision = _scene.Revision();
}

void Stage::Refresh() {
    if (_drawnSceneRevision == _scene.Revision()) return;
    RefreshViews();
    // Noted before painting, so that a change made while painting is drawn at the next Refresh.
    _drawnSceneRevision = _scene.Revision();

    _painter.Begin(CanvasRect(), _pixelsPerUnit);
    for (const NodeView& view : _views) {
        if (view.alpha <= 0 || view.clip.IsEmpty() || view.toCanvas.Determinant() == 0) continue;
        for (Graphic* graphic : view.node->Roles().graphics) {
            if (graphic->Alpha() <= 0) continue;
            _painter.SetView(view);
            log::Catching(view.node->Name(), [&] { graphic->Paint(_painter, view.localRect); });
        }
    }
    _painter.End();
    ++_drawRevision;
}

}  // namespace qv
