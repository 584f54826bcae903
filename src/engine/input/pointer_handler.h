#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qv {

class Node;

// Positions are in canvas space.
struct PointerEvent {
    // Whether the pointer is on that node's graphic or on one below it, with nothing else in front.
    bool IsOver(const Node& node) const;

    bool IsPrimary() const { return pointerId <= 0; }

    // For a release: whether it completes a click on that node.
    bool IsClickOn(const Node& node) const { return isEligibleForClick && !isDragging && IsOver(node); }

    int pointerId = 0;  // the mouse is 0
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;  // of the latest move

    // False once the press has become a drag or has been cancelled.
    bool isEligibleForClick = true;
    bool isDragging = false;

    Handle<Node> hit;  // the front-most raycast target under the pointer
};

// For components. An event goes to the enabled handlers of one node: the nearest that has any, at or above
// the graphic that was hit. A handler may disable or destroy its own node.
//
// As on a touch screen, there is a pointer only while it is held. A tap is enter, down, up, click, exit.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}

    // Goes to the node that was pressed, wherever the press ends; also when a drag handler on another node
    // takes the press over, or the app loses the focus.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // However fast the pointer moves, everything along its path is entered in order.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

// Found like a pointer handler but on its own, so a list scrolls although a button in it was pressed.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    // At the press, which may or may not become a drag.
    virtual void OnPrepareDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

// For what the mouse wheel moves.
class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;

    // Positive when the wheel is turned away from the player, towards the top of a list.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace qv
