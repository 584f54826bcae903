#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

// The list of chapters.
class IExploreDialog : public virtual IDialog {
public:
    // Whether the player left it by asking to play.
    virtual bool StartLevelIntent() const = 0;
};

}  // namespace qv
