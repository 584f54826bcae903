#pragma once

#include "features/prize_wheel/wonder_wheel_button_component.h"
#include "features/prize_wheel/wonder_wheel_dialog.h"
#include "features/prize_wheel/wonder_wheel_status_dialog.h"

namespace qv::prize_wheel {

WonderWheelDialog& BuildWonderWheelDialog(Node& root);
WonderWheelStatusDialog& BuildWonderWheelStatusDialog(Node& root);

// For the left edge of a screen.
WonderWheelButtonComponent& BuildWonderWheelButton(Node& root);

}  // namespace qv::prize_wheel
