/*
 * Declares the builder that adds the minigame screen to a node.
 */
#pragma once

#include "features/minigames/screen/minigames_screen_component.h"

namespace qv::minigames {

MinigamesScreenComponent& BuildMinigamesScreen(Node& root);

}  // namespace qv::minigames
