#pragma once

#include "core/vfx/vfx_behaviour.h"
#include "engine/effects/particle_system.h"

namespace qv::game {

// A particle system, with those below it, as an effect that counts as playing for a set time.
class ParticleVfxComponent final : public VfxBehaviour {
public:
    void SetPos(Vec2 position) override { GetNode().SetPosition(position); }

    // Does nothing on an inactive node, and never calls back.
    void Play(Action callback = nullptr) override;
    void Stop() override;

    ParticleSystem* vfx = nullptr;
    float duration = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    RoutineHandle _routine;
};

// Further systems added to children of the node play along.
ParticleVfxComponent& BuildParticleVfx(Node& root, ParticleSettings settings, float duration = 1);

}  // namespace qv::game
