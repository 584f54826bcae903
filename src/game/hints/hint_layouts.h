#pragma once

#include "game/hints/bottom_bar_on_level_component.h"
#include "game/hints/hint_button_component.h"
#include "game/hints/hint_view_component.h"
#include "game/hints/magnifier_hint_component.h"
#include "game/hints/open_letter_dialog.h"

namespace qv::game {

// For these three `root` is as large as the disc; the stock or the price hangs below it.
HintButtonComponent& BuildHintButton(Node& root, HintType type, float offsetX);
TwoStateHintComponent& BuildMagnifierButton(Node& root, float offsetX);
HintViewComponent& BuildHintView(Node& root, HintType type);

// These two cover the window.
OpenLetterDialog& BuildOpenLetterDialog(Node& root);
MagnifierHintComponent& BuildMagnifierOverlay(Node& root);

HintDescriptionPanel& BuildHintDescription(Node& root, HintType type, std::string_view term);
BottomBarOnLevelComponent& BuildBottomBar(Node& root);

}  // namespace qv::game
