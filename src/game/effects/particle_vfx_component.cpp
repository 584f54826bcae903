/*
 * Plays a tree of particle systems as one effect. The playing state follows a timer of the set
 * duration, not the particles themselves, and both enabling and disabling reset the effect to
 * stopped.
 */
#include "game/effects/particle_vfx_component.h"

namespace qv::game {

namespace {

// Visits the node first and then its descendants at any depth, passing over nodes without a
// system.
void ForEachSystem(const Node& node, void (ParticleSystem::*action)()) {
    if (ParticleSystem* system = node.Get<ParticleSystem>()) (system->*action)();
    for (const Node* child : node.Children()) ForEachSystem(*child, action);
}

}  // namespace

void ParticleVfxComponent::Play(Action /*callback*/) {
    if (!GetNode().IsActiveInHierarchy()) return;
    // Cancels the earlier timer too: replayed 0.6 s into a 1 s run, the effect would otherwise
    // count as finished 0.4 s later.
    Stop();
    ForEachSystem(vfx->GetNode(), &ParticleSystem::Play);
    SetPlaying(true);
    _routine = CallAfter(*this, duration, [this] { SetPlaying(false); });
}

void ParticleVfxComponent::Stop() {
    _routine.Stop();
    ForEachSystem(vfx->GetNode(), &ParticleSystem::Stop);
    SetPlaying(false);
}

void ParticleVfxComponent::OnEnable() {
    VfxBehaviour::OnEnable();
    Stop();
}

void ParticleVfxComponent::OnDisable() {
    VfxBehaviour::OnDisable();
    Stop();
}

ParticleVfxComponent& BuildParticleVfx(Node& root, ParticleSettings settings, float duration) {
    auto& system = root.Add<ParticleSystem>(std::move(settings));
    auto& effect = root.Add<ParticleVfxComponent>();
    effect.vfx = &system;
    effect.duration = duration;
    return effect;
}

}  // namespace qv::game
