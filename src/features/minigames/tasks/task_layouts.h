#pragma once

#include "features/minigames/tasks/minigame_type_behaviour.h"

// Each gets a node that covers the play column, and leaves it switched off.
namespace qv::minigames {

MinigameTypeBehaviour& BuildOrthographyTask(Node& root);
MinigameTypeBehaviour& BuildMissingWordTask(Node& root);
MinigameTypeBehaviour& BuildOppositeWordTask(Node& root);

}  // namespace qv::minigames
