#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

class ISettingsDialog : public virtual IDialog {};

// Sets the level, coins and happiness; for test mode only.
class ICheatsDialog : public virtual IDialog {};

}  // namespace qv
