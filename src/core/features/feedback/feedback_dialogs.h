#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

// Both post the player's text and thank them by themselves; a caller only shows them.

class IFeedbackDialog : public virtual IDialog {};

// The player proposes a word that the game lacks.
class IWordsFeedbackDialog : public virtual IDialog {};

}  // namespace qv
