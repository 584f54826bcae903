#pragma once

#include "core/components/component_interfaces.h"
#include "core/levels/game_result.h"
#include "engine/base/object.h"

namespace qv {

// The screen after a level's last word. Both calls are ignored while it is coming or going.
class ILevelCompleteComponent : public virtual IBaseBehaviour {
public:
    // Counts up the happiness and pays the reward; calls back once the screen takes input.
    virtual void Show(GameResult result, Action callback = nullptr) = 0;

    // Fades out and asks for the next level, or says that there is none.
    virtual void Hide() = 0;
};

}  // namespace qv
