/*
 * Each builder fills the given root with one minigame dialog and returns its component, not yet
 * shown.
 */
#pragma once

#include "features/minigames/dialogs/minigames_launcher_dialog.h"
#include "features/minigames/dialogs/minigames_result_dialog.h"

namespace qv::minigames {

MinigamesLauncherDialog& BuildLauncherDialog(Node& root);
MinigamesResultDialog& BuildResultDialog(Node& root);

}  // namespace qv::minigames
