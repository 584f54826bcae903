#pragma once

#include <optional>

#include "core/input/i_input_manager.h"
#include "engine/input/input.h"

namespace qv {

// Turns the first touch of each frame into the handle's callbacks.
class InputHandler : public Object, public virtual IInputHandle {
public:
    virtual void OnUpdate(const Touch& touch) = 0;
};

class MobileInputHandle final : public InputHandler, public IMobileInputHandle {
public:
    void OnUpdate(const Touch& touch) override;

private:
    void DetectSwipe(const Touch& lifted);

    // Follows the finger, so a swipe is judged on the stretch after the last move.
    Vec2 _touchDownPos;
};

// The left mouse button. A press reports a move to its position first.
class DesktopInputHandle final : public InputHandler {
public:
    void OnUpdate(const Touch& touch) override;

private:
    std::optional<Vec2> _pointerPrevPos;
};

}  // namespace qv
