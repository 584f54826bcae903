#pragma once

#include "game/launcher/launcher_component.h"

namespace qv::game {

// Each gets a node as large as the canvas. Only the minigames may be left empty.
struct Screens {
    Template<IHomeScreenComponent> home;
    Template<ILevelComponent> level;
    Template<IMinigamesScreenComponent> minigames;
    TutorialTemplates tutorials;
};

// The backgrounds, with the screens above them. Nothing shows until the first launch.
LauncherComponent& BuildLauncher(Node& root, const Screens& screens);

}  // namespace qv::game
