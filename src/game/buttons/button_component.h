#pragma once

#include "core/view/button_behaviour.h"
#include "platform/haptics.h"

namespace qv::game {

// The button of the hints and the bonus-word bank. All buttons of this class share one lock, apart from
// that of ButtonComponentUi: while one punches no other does, and one release at most waits to click.
//
//     kit::RoundButton<ButtonComponent>(node, "icons/shuffle");
class ButtonComponent final : public ButtonBehaviour {
public:
    void ShowImmediately() override;
    void Show(Action callback = nullptr) override;
    Routine WaitShow() override;
    void Hide(Action callback = nullptr) override;
    Routine WaitHide() override;
    void PunchScale(Action callback = nullptr) override;
    Routine WaitPunchScale() override;

    void SetInteractive(bool value) override;
    void SetText(const std::string& value) override;
    void ApplyTextParams(const TextParams& args) override;
    void Set(UiSetupFlag /*flags*/) override {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    HapticTypes hapticType = HapticTypes::Selection;
    bool hideOnClick = false;
    float showDuration = 0.25f;
    float hideDuration = 0.25f;

private:
    void OnDisable() override;
    void OnClick();
    Routine ClickAfterAnimation();
};

}  // namespace qv::game
