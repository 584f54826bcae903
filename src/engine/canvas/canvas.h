#pragma once

#include "engine/scene/node.h"

namespace qv {

// Lifts its node and everything below it to a sorting order of their own, out of the ancestors' clipping.
// A higher order draws later and is hit first; equal orders follow the tree. The order is absolute, and
// outside any canvas it is 0. Disabled, the canvas has no effect.
class Canvas final : public Component {
public:
    explicit Canvas(int sortingOrder = 0) : _sortingOrder(sortingOrder) {}

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { Change(_sortingOrder, order); }

private:
    void TakeRole(NodeRoles& roles) override { roles.canvas = this; }

    int _sortingOrder;
};

}  // namespace qv
