#pragma once

#include "engine/render/draw_list.h"

namespace qv {

class SceneTree;

// The scene as the window shows it: its size, the pointer's way into it, its layout and its picture.
class Stage {
public:
    // The canvas is never smaller than this; a window of another shape shows more in one direction.
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Stage(SceneTree& scene, Vec2 windowSize);

    Vec2 WindowSize() const { return _windowSize; }
    void SetWindowSize(Vec2 pixels);
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 CanvasSize() const { return _windowSize / _pixelsPerUnit; }

    // The engine's steps.
    void DispatchInput() {}
    void Refresh() {}

    const DrawList& GetDrawList() const { return _drawList; }

    // Grows whenever the draw list has been built anew.
    long DrawRevision() const { return _drawRevision; }

private:
    SceneTree& _scene;
    Vec2 _windowSize;
    float _pixelsPerUnit = 1;
    DrawList _drawList;
    long _drawRevision = 0;
};

}  // namespace qv
