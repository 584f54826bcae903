/*
 * Runs a single routine between enabling and disabling. The list is first read after the opening
 * pause, so it can be filled after the component is added; if it is still empty then, the routine
 * ends.
 */
#include "game/wallpapers/live_vfx_loop_component.h"

#include "core/util/random_util.h"

namespace qv::game {

namespace {
constexpr double kFirstPause = 2;
}

void LiveVfxLoopComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    _process = StartRoutine(Run());
}

void LiveVfxLoopComponent::OnDisable() {
    BaseBehaviour::OnDisable();
    _process.Stop();
}

Routine LiveVfxLoopComponent::Run() {
    co_await WaitSeconds(kFirstPause);
    while (!vfxComponents.empty()) {
        IVfxComponent* effect = vfxComponents[RandomUtil::Next(static_cast<int>(vfxComponents.size()))];
        // The same effect may be drawn twice running, so it is stopped before it is played again.
        effect->Stop();
        effect->Play();
        co_await WaitSeconds(delay);
        effect->Stop();
    }
}

}  // namespace qv::game
