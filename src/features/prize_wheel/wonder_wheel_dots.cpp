#include "features/prize_wheel/wonder_wheel_dots.h"

#include <algorithm>

namespace qv::prize_wheel {

namespace {
constexpr double kBlinkTime = 1;

// As many as fit in a row; the daily count is a remote value.
constexpr int kMostDots = 12;
}  // namespace

void WonderWheelLightComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    Play();
}

void WonderWheelLightComponent::OnDisable() {
    BaseBehaviour::OnDisable();
    Stop();
}

void WonderWheelLightComponent::Play() {
    Stop();
    _process = StartRoutine(Blink());
}

Routine WonderWheelLightComponent::Blink() {
    for (std::size_t parity = 0;; parity = 1 - parity) {
        for (std::size_t i = 0; i < lightComponents.size(); ++i)
            lightComponents[i]->SetHighlighted(i % 2 == parity);
        co_await WaitSeconds(kBlinkTime);
    }
}

void SpinCountComponent::Init(int spinCount, int dailySpinCount) {
    if (spinCount < 0) return;
    const int shown = std::clamp(dailySpinCount, 0, kMostDots);
    // A stock above the day's count lights every dot, and each spin then unlights one.
    _spinCount = std::min(spinCount, shown);
    while (std::ssize(_dots) < shown)
        _dots.push_back(&GetNode().Instantiate("Dot" + std::to_string(_dots.size() + 1), dotViewPref));
    for (int i = 0; DotViewComponent * dot : _dots) dot->GetNode().SetActive(i++ < shown);
    Light();
}

void SpinCountComponent::ReduceSpinCount() {
    if (_spinCount > 0) --_spinCount;
    Light();
}

void SpinCountComponent::Light() {
    for (int i = 0; DotViewComponent * dot : _dots) dot->SetHighlighted(i++ < _spinCount);
}

}  // namespace qv::prize_wheel
