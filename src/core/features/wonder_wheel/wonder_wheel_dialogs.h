#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

class IWonderWheelController;

// Opened directly, it skips the controller's level and win conditions.
class IWonderWheelDialog : public virtual IDialog {
public:
    virtual IWonderWheelDialog& Set(IWonderWheelController& controller) = 0;
};

// Tells how many levels are still to be finished today.
class IWonderWheelStatusDialog : public virtual IDialog {
public:
    // What its level button does; set by the screen over which it opens.
    virtual IWonderWheelStatusDialog& Set(Action onLevelButton) = 0;
    virtual IWonderWheelStatusDialog& Set(const IWonderWheelController& controller, int nextLevel) = 0;
};

}  // namespace qv
