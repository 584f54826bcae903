/*
 * Computes every easing curve from one table of "in" functions, picking the family and its variant
 * by arithmetic on the enumerator's value. The table and the enumeration must therefore keep the
 * same order, with three variants to each family after Linear.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace qv {

namespace {

// Works on the time left, u, and picks one of four parabolas by it.
float InBounce(float t) {
    const float u = 1 - t;
    const auto arc = [u](float center, float floor) {
        return 1 - (7.5625f * (u - center / 2.75f) * (u - center / 2.75f) + floor);
    };
    if (u < 1 / 2.75f) return arc(0, 0);
    if (u < 2 / 2.75f) return arc(1.5f, 0.75f);
    return u < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of the enumeration. The other two are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(Radians(90 * t)); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin(Radians(120 * (10 * t - 10.75f))); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact ends matter, as some curves miss them: the exponential one gives 2 to the power of -10
    // at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // InOutQuad has the value 6, so index 5: family 1 and variant 2. At t = 0.75 it gives 1 - 0.25
    // / 2 = 0.875.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace qv
