#include "core/update/update_controller.h"

#include "engine/loop/engine.h"

namespace qv {

void UpdateController::OnInit(IBootstrapController&) {
    // More than any display shows, so that the display alone sets the pace.
    constexpr int kTargetFrameRate = 300;
    Engine::Current().SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace qv
