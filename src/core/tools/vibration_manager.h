/*
 * Declares the vibration service, which needs the global settings to know whether it may pass a
 * haptic on.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/settings/i_global_settings.h"
#include "core/tools/i_tools.h"

namespace qv {

class VibrationManager final : public BootstrapItem<VibrationManager, IVibrationManager> {
public:
    void Play(HapticTypes type) override;

private:
    Service<IGlobalSettings> _globalSettings;
};

}  // namespace qv
