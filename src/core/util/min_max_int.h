#pragma once

#include <algorithm>

#include "core/records/archive.h"
#include "core/util/random_util.h"

namespace qv {

// A range that includes both ends. One read from JSON is taken as written, even if it is reversed.
class MinMaxInt {
public:
    MinMaxInt() = default;
    MinMaxInt(int a, int b) : _minimum(std::min(a, b)), _maximum(std::max(a, b)) {}

    int Min() const { return _minimum; }
    int Max() const { return _maximum; }
    bool InRange(int value) const { return _minimum <= value && value <= _maximum; }
    int Random() const {
        return RandomUtil::Next(_minimum,
                                _maximum < std::numeric_limits<int>::max() ? _maximum + 1 : _maximum);
    }

    QV_FIELDS(_minimum, _maximum)

private:
    int _minimum = 0;
    int _maximum = 0;
};

}  // namespace qv
