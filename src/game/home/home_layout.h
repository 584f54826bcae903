#pragma once

#include "core/screens/i_home_screen_component.h"
#include "game/widgets/feature_buttons.h"

namespace qv::game {

// The home screen, hidden until it is shown. `root` is as large as the canvas.
IHomeScreenComponent& BuildHomeScreen(Node& root, const FeatureButtonTemplates& featureButtons);

}  // namespace qv::game
