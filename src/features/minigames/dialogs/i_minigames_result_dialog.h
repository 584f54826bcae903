#pragma once

#include "core/dialogs/i_dialog.h"
#include "core/features/minigames/minigame.h"

namespace qv::minigames {

// Lists the tasks of a finished minigame. Their coins have been paid already; it pays them once more for
// a watched video.
class IMinigamesResultDialog : public virtual IDialog {
public:
    virtual IMinigamesResultDialog& SetResults(std::vector<MinigameTaskResult> results) = 0;

    // Runs once and is then dropped.
    virtual IMinigamesResultDialog& AppendToHideBeginEvent(Action callback) = 0;
};

}  // namespace qv::minigames
