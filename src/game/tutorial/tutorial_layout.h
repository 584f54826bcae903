#pragma once

#include "core/screens/i_level_complete_component.h"
#include "game/level/level_behaviour.h"

namespace qv::game {

// The tutorial, hidden until its Show. `root` is as large as the canvas.
LevelBehaviour& BuildTutorialLevel(Node& root, const Template<ILevelCompleteComponent>& levelComplete);

}  // namespace qv::game
