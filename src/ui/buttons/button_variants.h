#pragma once

#include "ui/buttons/button_component_ui.h"

namespace qv {

// Punches a child instead of itself, and so clicks at the release without waiting.
class CustomButtonComponentUi : public ButtonComponentUi {
public:
    void PunchScale(Action callback = nullptr) override;

    Node* animTarget = nullptr;
};

// Has a glow that is on while the button can be pressed.
class ButtonComponentUiVFX : public ButtonComponentUi {
public:
    void SetInteractive(bool value) override;
    void Set(UiSetupFlag flags) override;

    BaseBehaviour* vfxComponent = nullptr;
};

// Starts hidden and slides in to its parent's pivot. Showing it when it is shown, or hiding it when it
// is hidden, does nothing and calls nobody back.
class SideButtonComponent : public ButtonComponentUi {
public:
    void Show(Action callback = nullptr) override;
    void Hide(Action callback = nullptr) override;

    float offsetX = 0;

protected:
    void OnCreate() override;

private:
    bool _isBeingShown = false;
};

class RewardedVideoSideButtonComponent : public SideButtonComponent {
public:
    void PunchScale(Action callback = nullptr) override;

    Node* targetImg = nullptr;
};

}  // namespace qv
