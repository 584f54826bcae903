#pragma once

#include "engine/scene/node.h"
#include "ui/effects/dot_view_component.h"

namespace qv::prize_wheel {

// The rim's lights: the even and the odd ones take turns while the component is enabled.
class WonderWheelLightComponent final : public BaseBehaviour {
public:
    void Play();
    void Stop() { _process.Stop(); }

    std::vector<DotViewComponent*> lightComponents;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Blink();

    RoutineHandle _process;
};

// A dot for each of the day's spins, lit while that spin is left.
class SpinCountComponent final : public BaseBehaviour {
public:
    void Init(int spinCount, int dailySpinCount);
    void ReduceSpinCount();

    Template<DotViewComponent> dotViewPref;

private:
    void Light();

    std::vector<DotViewComponent*> _dots;
    int _spinCount = 0;
};

}  // namespace qv::prize_wheel
