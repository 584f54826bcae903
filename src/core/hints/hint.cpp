/*
 * Linear search by type; the result points into rows and lasts only as long as that vector's
 * storage.
 */
#include "core/hints/hint.h"

#include <algorithm>

namespace qv {

const HintData* FindHintData(const std::vector<HintData>& rows, HintType type) {
    const auto found = std::ranges::find(rows, type, &HintData::type);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace qv
