#pragma once

#include "core/components/component_interfaces.h"
#include "engine/base/object.h"

namespace qv {

// The side button of the home and level-complete screens. It opens the dialog by itself, and is invisible
// while there are no quests.
class IQuestsButtonComponent : public virtual IBaseBehaviour {
public:
    // Slide in and out. A call that finds the button already there does not call back.
    virtual void Show(Action onComplete = nullptr) = 0;
    virtual void Hide(Action onComplete = nullptr) = 0;
};

}  // namespace qv
