/*
 * Plays a haptic unless it is None or vibration is off, reading the setting at each call.
 */
#include "core/tools/vibration_manager.h"

#include "platform/platform.h"

namespace qv {

void VibrationManager::Play(HapticTypes type) {
    if (type == HapticTypes::None || !_globalSettings->GameSettings().isVibrationEnable) return;
    Platform::Current().GetHaptics().Play(type);
}

}  // namespace qv
