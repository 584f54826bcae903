/*
 * Plays an effect at a position with the first copy that is not playing, or a new one. Copies stay
 * in the pool, so it grows to the largest overlap.
 */
#include "game/effects/vfx_pool_component.h"

namespace qv::game {

void VfxPoolComponent::PlayAtPos(Vec2 position) {
    IVfxComponent& copy = FreeCopy();
    copy.SetPos(position);
    copy.Play();
}

void VfxPoolComponent::StopAll() {
    for (IVfxComponent* copy : _pool) copy->Stop();
}

IVfxComponent& VfxPoolComponent::FreeCopy() {
    for (IVfxComponent* copy : _pool) {
        if (!copy->IsPlaying()) return *copy;
    }
    VfxBehaviour& copy = GetNode().Instantiate("Effect", vfxPref);
    copy.GetNode().SetScale(1);
    return *_pool.emplace_back(&copy);
}

}  // namespace qv::game
