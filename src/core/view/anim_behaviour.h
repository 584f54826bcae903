#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

// Something that pops in and out. Each animation comes with a callback and as a routine.
class IAnimComponent : public virtual IBaseBehaviour {
public:
    virtual bool IsActive() const = 0;
    virtual void Show(Action callback = nullptr) = 0;
    virtual Routine WaitShow() = 0;
    virtual void Hide(Action callback = nullptr) = 0;
    virtual Routine WaitHide() = 0;
    virtual void PunchScale(Action callback = nullptr) = 0;
    virtual Routine WaitPunchScale() = 0;
};

class AnimBehaviour : public BaseBehaviour, public virtual IAnimComponent {
public:
    bool IsActive() const override { return IsObjectActive(); }
};

}  // namespace qv
