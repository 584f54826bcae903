#pragma once

#include "core/components/component_interfaces.h"

namespace qv {

// The side button of the home and level-complete screens. It opens the dialog by itself.
class ISeasonsIconComponent : public virtual IBaseBehaviour {
public:
    // Slides in, locked or with the next stage's points, if there is a season to show; hides otherwise.
    virtual void TryShow() = 0;
    virtual void Hide() = 0;
};

}  // namespace qv
