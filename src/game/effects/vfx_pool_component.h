#pragma once

#include "core/vfx/vfx_behaviour.h"

namespace qv::game {

// Makes a new copy of its effect only while all the others are playing.
class VfxPoolComponent final : public VfxPoolBehaviour {
public:
    void PlayAtPos(Vec2 position) override;
    void StopAll() override;

    Template<VfxBehaviour> vfxPref;

private:
    IVfxComponent& FreeCopy();

    std::vector<IVfxComponent*> _pool;
};

}  // namespace qv::game
