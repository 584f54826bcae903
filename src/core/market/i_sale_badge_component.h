#pragma once

#include "core/components/component_interfaces.h"

namespace qv {

// The badge by the coins counter that counts down the running offer and opens the store.
class ISaleBadgeComponent : public virtual IComponent {
public:
    virtual bool IsShown() const = 0;

    // Does nothing while no offer is running.
    virtual void Show() = 0;
    virtual void Hide() = 0;

    // Shows or hides it, and remembers which for an offer that starts later.
    virtual void SetEnable(bool isEnable) = 0;
};

}  // namespace qv
