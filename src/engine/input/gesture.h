#pragma once

#include "engine/input/pointer_handler.h"

namespace qv {

class Stage;

// One pointer from its press to its release, as the handlers in the scene hear of it.
class Gesture {
public:
    // How far a press must move to become a drag, in canvas units.
    static constexpr float kDragThreshold = 20;

    Gesture(Stage& stage, int pointerId, Vec2 position);

    const PointerEvent& Event() const { return _event; }

    void Press();
    void MoveTo(Vec2 position);
    void Release();
    void Cancel();

private:
    void Hover(Vec2 position);
    void Enter(Node* node);
    void Drag();

    Stage& _stage;
    PointerEvent _event;
    Handle<Node> _entered;
    Handle<Node> _pressed;
    Handle<Node> _dragged;
};

}  // namespace qv
