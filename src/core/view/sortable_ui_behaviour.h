#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

class ISortableUiContainer {
public:
    virtual ~ISortableUiContainer() = default;
    virtual bool IsActive() const = 0;
    virtual int SortingOrder() const = 0;

    // Raised when the layer closes ranks because another container has gone.
    Signal<> OnSortingOrderChanged;
};

class SortableUiBehaviour : public BaseBehaviour, public ISortableUiContainer {};

}  // namespace qv
