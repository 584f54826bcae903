/*
 * Turns the positions of one pointer into enter, exit, down, up, click and drag calls on scene
 * nodes. Hover keeps the hit and the entered node current, while the pressed and the dragged node
 * are chosen at the press and looked up separately. Press comes first, then any moves, then one
 * Release or Cancel.
 */
#include "engine/input/gesture.h"

#include "engine/canvas/stage.h"
#include "engine/input/delivery.h"

namespace qv {

namespace {

// A move is followed in steps far shorter than anything a finger can aim at.
constexpr float kPathStep = 12;
// Beyond 4800 units the steps grow longer instead of more numerous, which bounds the hit tests for
// one move.
constexpr float kMostPathSteps = 400;

}  // namespace

Gesture::Gesture(Stage& stage, int pointerId, Vec2 position)
    : _stage(stage),
      _event{.pointerId = pointerId,
             .position = position,
             .pressPosition = position,
             .hit = stage.HitTest(position)} {}

void Gesture::Press() {
    // Entering first gives the handler its enter before its down, and sets the node that counts as
    // pressed.
    Hover(_event.position);
    _pressed = _entered;
    _dragged = FindHandlerNode<IDragHandler>(_event.hit);
    Deliver(_pressed, &IPointerHandler::OnPointerDown, _event);
    Deliver(_dragged, &IDragHandler::OnPrepareDrag, _event);
}

void Gesture::MoveTo(Vec2 position) {
    const Vec2 from = _event.position;
    if (position == from) return;
    _event.delta = position - from;
    // A move of 30 units takes 3 steps of 10; the last lands exactly on the new position.
    const int steps = static_cast<int>(std::min(_event.delta.Length() / kPathStep, kMostPathSteps)) + 1;
    for (int step = 1; step <= steps; ++step) {
        Hover(Lerp(from, position, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Drag();
}

void Gesture::Release() {
    // The scene may have moved under a pointer that has not.
    if (_event.isEligibleForClick) Hover(_event.position);
    const bool isClick = _event.isEligibleForClick && _pressed.Get() == _entered.Get();
    Deliver(_pressed, &IPointerHandler::OnPointerUp, _event);
    if (isClick) Deliver(_pressed, &IPointerHandler::OnPointerClick, _event);
    if (_event.isDragging) Deliver(_dragged, &IDragHandler::OnEndDrag, _event);
    Enter(nullptr);
}

void Gesture::Cancel() {
    _event.isEligibleForClick = false;
    Release();
}

void Gesture::Hover(Vec2 position) {
    _event.position = position;
    _event.hit = _stage.HitTest(position);
    Enter(FindHandlerNode<IPointerHandler>(_event.hit));
}

void Gesture::Enter(Node* node) {
    if (node == _entered) return;
    // The new node is stored before the old one hears of its exit, so the state is already current
    // while handlers run.
    Deliver(std::exchange(_entered, node), &IPointerHandler::OnPointerExit, _event);
    Deliver(_entered, &IPointerHandler::OnPointerEnter, _event);
}

void Gesture::Drag() {
    if (!_dragged) return;
    if (!_event.isDragging) {
        // Measured straight from the press, so wandering back and forth nearby does not start a
        // drag.
        if (Distance(_event.position, _event.pressPosition) < kDragThreshold) return;
        _event.isDragging = true;
        _event.isEligibleForClick = false;
        if (_pressed.Get() != _dragged.Get()) {
            // Forgetting the pressed node here keeps Release from sending it a second up.
            Deliver(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _event);
        }
        Deliver(_dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Deliver(_dragged, &IDragHandler::OnDrag, _event);
}

}  // namespace qv
