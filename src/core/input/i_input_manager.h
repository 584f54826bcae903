#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace qv {

// The first finger, wherever it is and whatever lies under it. Positions are in canvas space.
class IInputHandle {
public:
    virtual ~IInputHandle() = default;

    Signal<Vec2> OnPointerDown;
    Signal<Vec2> OnPointerUp;
    Signal<Vec2> OnPointerMove;
};

struct SwipeData {
    int touchId = 0;
    Vec2 touchDownPos;
    Vec2 touchUpPos;
    Vec2 direction;  // one of the four unit vectors along the axes
};

class IMobileInputHandle : public virtual IInputHandle {
public:
    Signal<const SwipeData&> OnSwipe;
};

class IInputManager {
public:
    virtual ~IInputManager() = default;

    // Never null. On a phone it is also an IMobileInputHandle.
    virtual IInputHandle* InputHandle() const = 0;
};

}  // namespace qv
