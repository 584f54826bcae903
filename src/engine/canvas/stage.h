#pragma once

#include "engine/canvas/draw_list_painter.h"
#include "engine/canvas/node_view.h"
#include "engine/input/input.h"

namespace qv {

class SceneTree;

// The scene as the window shows it: its size, the pointer's way into it, its layout and its picture.
class Stage {
public:
    // The canvas is never smaller than this; a window of another shape shows more in one direction.
    static constexpr Vec2 kReferenceSize{1080, 1920};
    static constexpr float kWidestPlayColumn = 1440;

    Stage(SceneTree& scene, Vec2 windowSize);

    Vec2 WindowSize() const { return _windowSize; }
    void SetWindowSize(Vec2 pixels);
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vec2 CanvasSize() const { return _windowSize / _pixelsPerUnit; }
    Rect CanvasRect() const { return {-CanvasSize() / 2, CanvasSize()}; }

    // Window pixels count from the top left corner, downwards; so does a window rectangle's `min`.
    Vec2 ToCanvas(Vec2 pixel) const;
    Vec2 ToWindow(Vec2 point) const;
    Rect RectToWindow(const Rect& rect) const;

    // Where controls belong, in canvas space: the centred play column, clear of the insets.
    Rect SafeArea() const;

    // What the host's display keeps for itself along the window's edges, in pixels.
    Edges Insets() const { return _insets; }
    void SetInsets(Edges pixels);

    // Raised when the window's size or its insets have changed.
    Signal<> OnResized;

    Input& GetInput() { return _input; }

    // The front-most node with a raycast target under that point of the canvas.
    Node* HitTest(Vec2 point);

    // The nodes that are neither faded out nor wholly clipped or off screen, back to front.
    std::vector<NodeView> VisibleNodes();

    // The engine's steps. Refresh does nothing unless the scene has changed.
    void DispatchInput() { _input.Dispatch(); }
    void Refresh();

    const DrawList& GetDrawList() const { return _painter.GetDrawList(); }

    // Grows whenever the draw list has been built anew.
    long DrawRevision() const { return _drawRevision; }

private:
    void RefreshViews();

    SceneTree& _scene;
    Vec2 _windowSize;
    Edges _insets;
    float _pixelsPerUnit = 1;
    Input _input{*this};
    std::vector<NodeView> _views;
    DrawListPainter _painter;
    long _viewedSceneRevision = -1;
    long _drawnSceneRevision = -1;
    long _drawRevision = 0;
};

}  // namespace qv
