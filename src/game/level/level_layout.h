#pragma once

#include "core/features/butterfly/i_butterfly_view_component.h"
#include "core/screens/i_level_complete_component.h"
#include "game/level/level_behaviour.h"

namespace qv::game {

// What the level screen holds but does not build itself. Each gets a node as large as the canvas; an
// empty template leaves that part out.
struct LevelScreenWidgets {
    Template<ILevelCompleteComponent> levelComplete;
    Template<IButterflyViewComponent> butterflyView;
};

// The level screen, hidden until its Show. `root` is as large as the canvas.
LevelBehaviour& BuildLevelScreen(Node& root, const LevelScreenWidgets& widgets);

}  // namespace qv::game
