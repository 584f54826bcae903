#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

class INoInternetDialog : public virtual IDialog {};
class IServerUnavailableDialog : public virtual IDialog {};

// The player has finished the last level there is.
class INoLevelsDialog : public virtual IDialog {};

class IFlowerUnavailableDialog : public virtual IDialog {
public:
    // The level at which the flower hint unlocks.
    virtual IFlowerUnavailableDialog& SetCondition(int level) = 0;
};

class IVersionUpdateDialog : public virtual IDialog {
public:
    // OK runs it and leaves the dialog open; only the close button and the backdrop hide it.
    virtual IVersionUpdateDialog& SetClick(Action onClick) = 0;
};

}  // namespace qv
