#pragma once

#include "core/vfx/vfx_behaviour.h"

namespace qv::game {

// After a first pause, plays one random effect after another for as long as it is enabled.
class LiveVfxLoopComponent final : public BaseBehaviour {
public:
    std::vector<IVfxComponent*> vfxComponents;
    float delay = 0;  // each effect's turn, in seconds

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Run();

    RoutineHandle _process;
};

}  // namespace qv::game
