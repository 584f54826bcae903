#pragma once

#include "core/components/component_interfaces.h"
#include "core/levels/level_progress.h"

namespace qv {

// A view in which a level is played: the level screen, or a tutorial that stands in for it.
class ILevelComponent : public virtual IBaseBehaviour {
public:
    // Builds the level from its saved progress and starts play.
    virtual void Show(ConcreteCrossword task) = 0;

    // Takes the view off the screen at once; it can be shown again.
    virtual void Disable() = 0;
};

}  // namespace qv
