/*
 * Hands out the vibration service through ITools, so that callers can reach it from one place.
 */
#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/tools/i_tools.h"

namespace qv {

class ToolsManager final : public BootstrapItem<ToolsManager, ITools> {
public:
    IVibrationManager* Vibration() const override { return _vibrationManager; }

private:
    Service<IVibrationManager> _vibrationManager;
};

}  // namespace qv
