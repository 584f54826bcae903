#pragma once

#include "core/components/container_component.h"
#include "core/screens/i_level_component.h"

namespace qv::game {

// Base of the views that the launcher can play a level in: the level screen and the tutorial.
class LevelBehaviour : public ContainerComponent, public virtual ILevelComponent {};

}  // namespace qv::game
