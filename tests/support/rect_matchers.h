/*
 * Lets tests compare a Rect with four plain numbers and shows it readably on a mismatch.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/base/math.h"

namespace qv {

// GoogleTest finds this through the argument's namespace, so it stays beside Rect, outside `test`.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << "(" << rect.min.x << ", " << rect.min.y << ") " << rect.size.x << " x " << rect.size.y;
}

namespace test {

MATCHER_P4(IsRect, x, y, width, height, "") {
    const Rect expected{{static_cast<float>(x), static_cast<float>(y)},
                        {static_cast<float>(width), static_cast<float>(height)}};
    return Distance(arg.min, expected.min) < 0.01f && Distance(arg.size, expected.size) < 0.01f;
}

}  // namespace test
}  // namespace qv
