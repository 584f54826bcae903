/*
 * Turns presses on two buttons into one on/off state.
 */
#include "ui/buttons/toggle_component.h"

namespace qv {

void ToggleComponent::AddListeners() {
    onBtn->ClickAction.Add(this, [this] { Switch(true); });
    offBtn->ClickAction.Add(this, [this] { Switch(false); });
}

void ToggleComponent::RemoveListeners() {
    onBtn->ClickAction.RemoveAll(this);
    offBtn->ClickAction.RemoveAll(this);
}

void ToggleComponent::SetState(bool isOn) {
    offBtn->GetNode().SetActive(isOn);
    onBtn->GetNode().SetActive(!isOn);
}

void ToggleComponent::Switch(bool isOn) {
    _isOn = isOn;
    // Listeners already read the new value from IsOn, but a SetState they make is overwritten by
    // the next line.
    SwitchAction.Invoke(isOn);
    SetState(isOn);
}

}  // namespace qv
