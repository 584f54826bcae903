/*
 * Keeps a side button in step with the prize wheel's controller: it comes up only while spins are
 * left, shows their number and opens the wheel's dialog on a click. Both ways of showing it ask
 * HasSpins first and then refresh the view, and the controller's two signals refresh it in
 * between.
 */
#include "features/prize_wheel/wonder_wheel_button_component.h"

#include "core/features/i_feature_provider.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/util/transform_util.h"

namespace qv::prize_wheel {

void WonderWheelButtonComponent::AddListeners() {
    IWonderWheelController* wheel = Wheel();
    if (!wheel) return;
    // The controller is looked up again at each click, so no pointer to it is stored.
    ClickAction.Add(this, [this] { Wheel()->ShowWonderWheelDialog(); });
    wheel->OnFinished.Add(this, &WonderWheelButtonComponent::UpdateView);
    wheel->OnSpinCountChanged.Add(this, &WonderWheelButtonComponent::UpdateView);
}

void WonderWheelButtonComponent::RemoveListeners() {
    ClickAction.RemoveAll(this);
    IWonderWheelController* wheel = Wheel();
    if (!wheel) return;
    wheel->OnFinished.RemoveAll(this);
    wheel->OnSpinCountChanged.RemoveAll(this);
}

void WonderWheelButtonComponent::ShowImmediately() {
    if (!HasSpins()) return;
    TransformUtil::ResetTransform(&GetNode());
    UpdateView();
    SideButtonComponent::ShowImmediately();
}

void WonderWheelButtonComponent::Show(Action onComplete) {
    // With no spins left nothing is shown, and onComplete is not called.
    if (!HasSpins()) return;
    UpdateView();
    SideButtonComponent::Show(std::move(onComplete));
}

IWonderWheelController* WonderWheelButtonComponent::Wheel() const {
    return _featureProvider ? _featureProvider->WonderWheelController() : nullptr;
}

bool WonderWheelButtonComponent::HasSpins() const {
    return Wheel() && Wheel()->IsEnable() && Wheel()->SpinsLeft() > 0;
}

void WonderWheelButtonComponent::UpdateView() {
    // Callers come here after HasSpins or from the controller's signals, so a controller was found
    // beforehand.
    const IWonderWheelController& wheel = *Wheel();
    // When the count goes from 1 to 0 the button leaves with its last number still on it.
    if (wheel.SpinsLeft() <= 0) return Hide();
    const bool isUnlocked = wheel.IsWinCondition();
    spinAmountTf->Apply(ValueParam(wheel.SpinsLeft()));
    spinView->SetActive(isUnlocked);
    glowVfx->SetActive(isUnlocked);
    warningView->SetActive(!isUnlocked);
}

}  // namespace qv::prize_wheel
