#pragma once

#include "core/components/base_behaviour.h"

namespace qv::game {

enum class MovementType {
    Looped = 0,   // jumps from the last point to the first
    Reverse = 1,  // turns round at either end
};

// Moves a node from point to point for as long as it is enabled. With fewer than two it does nothing.
class RouteMovementComponent final : public BaseBehaviour {
public:
    Node* rectTransform = nullptr;
    MovementType movementType = MovementType::Looped;
    std::vector<Vec2> route;  // local positions
    int speed = 1;            // units a second
    int fromRouteIndex = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void AimAtNextPoint();

    std::vector<Vec2> _workingRoute;
    std::size_t _nextIndex = 0;
};

}  // namespace qv::game
