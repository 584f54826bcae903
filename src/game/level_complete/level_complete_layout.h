#pragma once

#include "core/screens/i_level_complete_component.h"
#include "game/widgets/feature_buttons.h"

namespace qv::game {

// The node covers the window. The screen has its own canvas and is hidden until it is shown.
ILevelCompleteComponent& BuildLevelComplete(Node& root, const FeatureButtonTemplates& featureButtons = {});

}  // namespace qv::game
