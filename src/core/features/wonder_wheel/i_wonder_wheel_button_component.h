#pragma once

#include "core/components/component_interfaces.h"
#include "engine/base/object.h"

namespace qv {

// The side button of the home and level-complete screens. It opens the wheel by itself. Show and
// ShowImmediately do nothing unless the wheel is enabled and has spins left.
class IWonderWheelButtonComponent : public virtual IBaseBehaviour {
public:
    // Slide in and out. A call that moves nothing does not call back.
    virtual void Show(Action onComplete = nullptr) = 0;
    virtual void Hide(Action onComplete = nullptr) = 0;
};

}  // namespace qv
