#pragma once

#include "core/records/archive.h"
#include "core/util/math_util.h"

namespace qv {

// The score during one level.
struct Happiness {
    int startPoints = 0;  // the player's total when the level began
    int points = 0;       // earned in the level
    QV_FIELDS(startPoints, points)

    int Total() const { return MathUtil::SaturatingAdd(startPoints, points); }
    void Increase(int value) { points = MathUtil::SaturatingAdd(points, value); }
};

}  // namespace qv
