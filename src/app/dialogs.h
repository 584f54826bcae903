#pragma once

#include "ui/dialogs/dialog_factory.h"

namespace qv {

// The dialog factory, with the template of every dialog of the game.
DialogFactory& BuildDialogFactory(Node& node);

}  // namespace qv
