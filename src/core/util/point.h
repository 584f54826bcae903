#pragma once

#include <compare>

#include "core/records/archive.h"

namespace qv {

// A place in a crossword: x is the row from the top, y the column from the left.
struct Point {
    int x = 0;
    int y = 0;
    QV_FIELDS(x, y)

    auto operator<=>(const Point&) const = default;
};

}  // namespace qv
