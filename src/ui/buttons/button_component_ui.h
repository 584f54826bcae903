#pragma once

#include "core/view/button_behaviour.h"
#include "engine/tween/tween.h"
#include "platform/haptics.h"
#include "ui/buttons/ui_listener.h"

namespace qv {

// Punches when it is pressed and clicks when that press is released over it, once the punch has ended.
// From the press to the click it holds the app's press lock.
class ButtonComponentUi : public ButtonBehaviour, public IUiTrackComponent {
public:
    static constexpr float kAnimDuration = 0.25f;

    void ShowImmediately() override;
    void Show(Action callback = nullptr) override;
    Routine WaitShow() override;
    void Hide(Action callback = nullptr) override;
    Routine WaitHide() override;

    // While the punch runs these do nothing, and the callback is not called.
    void PunchScale(Action callback = nullptr) override;
    Routine WaitPunchScale() override;

    void SetInteractive(bool value) override;
    void SetText(const std::string& value) override;
    void ApplyTextParams(const TextParams& args) override;
    void Set(UiSetupFlag flags) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    HapticTypes hapticType = HapticTypes::Selection;
    bool isClickAnimEnable = true;
    float scaleValue = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HoldsLock() const;
    void OnClick();
    Routine ClickAfterPunch();
    Tween StartPunch(Action callback);

    RoutineHandle _awaitProcess;
    bool _isAnimRunning = false;
};

}  // namespace qv
