#pragma once

#include "core/components/component_interfaces.h"

namespace qv {

// The side button of the home and level-complete screens. It opens the boards by itself.
class ILeaderboardButtonComponent : public virtual IBaseBehaviour {
public:
    // Slides in only if the controller's IsButtonEnable holds.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace qv
