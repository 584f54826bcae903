#pragma once

#include "core/view/button_behaviour.h"

namespace qv {

class IToggleComponent {
public:
    virtual ~IToggleComponent() = default;

    // The state last chosen by a press; SetState does not change it.
    virtual bool IsOn() const = 0;

    // Shows a state without raising anything.
    virtual void SetState(bool isOn) = 0;

    Signal<bool> SwitchAction;
};

// Two buttons, of which only the one that switches to the other state is visible.
class ToggleComponent final : public BaseBehaviour, public IToggleComponent {
public:
    bool IsOn() const override { return _isOn; }
    void SetState(bool isOn) override;

    ButtonBehaviour* onBtn = nullptr;
    ButtonBehaviour* offBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void Switch(bool isOn);

    bool _isOn = false;
};

}  // namespace qv
