/*
 * Walks a node along a private copy of its route, a frame at a time, and picks the next target on
 * arrival. The copy is renewed on enabling, as reversing reorders it.
 */
#include "game/wallpapers/route_movement_component.h"

#include "engine/loop/time.h"

namespace qv::game {

namespace {
constexpr float kArrivalDistance = 0.5f;
}

void RouteMovementComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    _workingRoute = route;
    if (route.size() < 2) return;
    if (fromRouteIndex < 0 || fromRouteIndex >= std::ssize(route)) fromRouteIndex = 0;
    rectTransform->SetLocalPosition(route[fromRouteIndex]);
    // Wraps round, so a start at the last of three points aims at the first.
    _nextIndex = (fromRouteIndex + 1) % route.size();
}

void RouteMovementComponent::OnUpdate() {
    if (_workingRoute.size() < 2) return;
    if (Distance(rectTransform->LocalPosition(), _workingRoute[_nextIndex]) < kArrivalDistance)
        AimAtNextPoint();

    const Vec2 position = rectTransform->LocalPosition();
    const Vec2 target = _workingRoute[_nextIndex];
    const float distance = Distance(position, target);
    const float step = Time::Delta() * static_cast<float>(speed);
    // A step that would overshoot lands on the target, which also avoids dividing by a zero
    // distance.
    if (step > 0)
        rectTransform->SetLocalPosition(step < distance ? Lerp(position, target, step / distance) : target);
}

// After A, B, C a looped route jumps to A and aims at B. A reversed one becomes C, B, A, stays at
// C and aims at B.
void RouteMovementComponent::AimAtNextPoint() {
    if (++_nextIndex < _workingRoute.size()) return;
    if (movementType == MovementType::Reverse) std::ranges::reverse(_workingRoute);
    rectTransform->SetLocalPosition(_workingRoute.front());
    _nextIndex = 1;
}

}  // namespace qv::game
