#pragma once

#include "core/components/component_interfaces.h"
#include "core/features/minigames/minigame.h"
#include "engine/base/signal.h"

namespace qv {

// Listed in the main scene's context while it is enabled.
class IMinigamesScreenComponent : public virtual IBaseBehaviour {
public:
    Signal<const Minigame&> OnMinigameStart;

    // The player left by the back button.
    Signal<const Minigame&> OnMinigameCanceled;

    // After the last task and before the result dialog; one result to a task, in order.
    Signal<const Minigame&, const std::vector<MinigameTaskResult>&> OnMinigameResults;

    // Fades in and plays the minigame that is due; with none, raises "GAME_SHOW_LEVEL_REQUEST".
    virtual void Show() = 0;
};

}  // namespace qv
