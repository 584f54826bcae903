#pragma once

#include "core/features/minigames/minigame.h"
#include "core/features/minigames/minigames_settings_config.h"

namespace qv {

class IMinigamesController {
public:
    virtual ~IMinigamesController() = default;

    virtual const MinigamesSettings& Settings() const = 0;

    // The one being played, or null.
    virtual const Minigame* ActiveMinigame() const = 0;

    // Whether to offer a minigame now: only ever in English, on the level-complete screen.
    virtual bool IsEnableNow() const = 0;

    // Null when there is none to play.
    virtual const Minigame* GetNextMinigameData() const = 0;
};

}  // namespace qv
