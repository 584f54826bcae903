#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

// Offers the next minigame. Handlers run once and are then dropped.
class IMinigamesLauncherDialog : public virtual IDialog {
public:
    // The player declined, or there was no minigame to offer. Whoever gives a handler takes the player on
    // to the next level; without one the dialog raises "GAME_SHOW_LEVEL_REQUEST" itself.
    virtual IMinigamesLauncherDialog& AppendToCancelEvent(Action callback) = 0;

    // The player accepted. The dialog raises "MINIGAME_SHOW_LEVEL_REQUEST" once it has hidden.
    virtual IMinigamesLauncherDialog& AppendToPlayEvent(Action callback) = 0;
};

}  // namespace qv
