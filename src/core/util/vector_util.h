/*
 * Moves a position by separate x and y amounts.
 */
#pragma once

#include "engine/base/math.h"

namespace qv {

struct VectorUtil {
    static constexpr Vec2 Offset(Vec2 position, float x, float y) { return position + Vec2{x, y}; }
};

}  // namespace qv
