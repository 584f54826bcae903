/*
 * Walks up from the hit node through its parents; without a hit, the answer is false.
 */
#include "engine/input/pointer_handler.h"

#include "engine/scene/node.h"

namespace qv {

bool PointerEvent::IsOver(const Node& node) const {
    for (const Node* candidate = hit; candidate; candidate = candidate->Parent()) {
        if (candidate == &node) return true;
    }
    return false;
}

}  // namespace qv
