/*
 * Turns one touch at a time into pointer signals, by different rules for phone and mouse. The
 * phone handler goes by the touch's phase and tests for a swipe after the up signal. The desktop
 * handler finds moves by comparing each position with the one it kept from the call before.
 */
#include "core/input/input_handlers.h"

namespace qv {

void MobileInputHandle::OnUpdate(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            _touchDownPos = touch.position;
            OnPointerDown.Invoke(touch.position);
            break;
        case TouchPhase::Moved:
            _touchDownPos = touch.position;
            OnPointerMove.Invoke(touch.position);
            break;
        case TouchPhase::Ended:
            OnPointerUp.Invoke(touch.position);
            DetectSwipe(touch);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled:
            break;
    }
}

void MobileInputHandle::DetectSwipe(const Touch& lifted) {
    constexpr float kShortestSwipe = 20;
    const Vec2 stretch = lifted.position - _touchDownPos;
    const float dx = std::abs(stretch.x);
    const float dy = std::abs(stretch.y);
    // Dropped only when both axes fall short: a stretch of (25, 3) is a swipe, (19, 19) is not.
    if (dx < kShortestSwipe && dy < kShortestSwipe) return;

    // The longer axis wins and a tie goes to the vertical one: (30, -30) gives (0, -1).
    const Vec2 direction =
        dx > dy ? Vec2{std::copysign(1.0f, stretch.x), 0} : Vec2{0, std::copysign(1.0f, stretch.y)};
    OnSwipe.Invoke({lifted.id, _touchDownPos, lifted.position, direction});
}

void DesktopInputHandle::OnUpdate(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        _pointerPrevPos.reset();
        return OnPointerUp.Invoke(touch.position);
    }
    // The exchange stores the new position and yields the old one. After a release that is empty,
    // which differs from every position, so a press on the same spot still reports its move.
    if (std::exchange(_pointerPrevPos, touch.position) != touch.position)
        OnPointerMove.Invoke(touch.position);
    if (touch.phase == TouchPhase::Began) OnPointerDown.Invoke(touch.position);
}

}  // namespace qv
