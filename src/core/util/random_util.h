#pragma once

#include "engine/base/random.h"

namespace qv {

// The game's shared generator, seeded by the engine.
struct RandomUtil {
    static Random& Rnd();

    // The upper bound is left out; an empty range gives its lower bound.
    static int Next(int max) { return Rnd().Range(0, max); }
    static int Next(int min, int max) { return Rnd().Range(min, max); }
    static float Next(float min, float max) { return Rnd().Range(min, max); }
    static int NextPercent() { return Next(100); }
};

}  // namespace qv
