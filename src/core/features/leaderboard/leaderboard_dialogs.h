#pragma once

#include <string>

#include "core/dialogs/i_dialog.h"

namespace qv {

class ILeaderboardController;

// Open it through the controller.
class ILeaderboardDialog : public virtual IDialog {
public:
    virtual ILeaderboardDialog& Inject(ILeaderboardController& controller) = 0;
};

// Asks for a nickname.
class ICreateProfileDialog : public virtual IDialog {
public:
    // Called once, with three or more ASCII letters, digits or "-_.@"; never if the player just closes it.
    virtual ICreateProfileDialog& Set(std::function<void(const std::string& name)> onNameChanged) = 0;
};

}  // namespace qv
