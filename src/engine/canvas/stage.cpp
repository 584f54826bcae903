#include "engine/canvas/stage.h"

#include "engine/scene/scene_tree.h"

namespace qv {

Stage::Stage(SceneTree& scene, Vec2 windowSize) : _scene(scene) {
    SetWindowSize(windowSize);
}

void Stage::SetWindowSize(Vec2 pixels) {
    _windowSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)};
    _pixelsPerUnit = std::min(_windowSize.x / kReferenceSize.x, _windowSize.y / kReferenceSize.y);
    _scene.Root().Place(anchor::kCenter, {}, CanvasSize());
    _scene.MarkChanged();
}

}  // namespace qv
