#include "ui/buttons/button_variants.h"

#include "ui/anim/anim_component.h"

namespace qv {

// Quick presses overlap their punches, so each starts from rest or the child would grow with every one.
void CustomButtonComponentUi::PunchScale(Action callback) {
    Punch(animTarget->SetScale(1), scaleValue).OnComplete(std::move(callback));
}

void RewardedVideoSideButtonComponent::PunchScale(Action callback) {
    Punch(targetImg->SetScale(1), scaleValue).OnComplete(std::move(callback));
}

void ButtonComponentUiVFX::SetInteractive(bool value) {
    ButtonComponentUi::SetInteractive(value);
    vfxComponent->GetNode().SetActive(value);
}

void ButtonComponentUiVFX::Set(UiSetupFlag flags) {
    ButtonComponentUi::Set(flags);
    if (HasFlag(flags, UiSetupFlag::VfxEnable))
        vfxComponent->GetNode().SetActive(!HasFlag(flags, UiSetupFlag::Not));
}

void SideButtonComponent::OnCreate() {
    ButtonComponentUi::OnCreate();
    // Creation can be set off by the very Show that switches the node on for the first time.
    if (!_isBeingShown) GetNode().SetLocalPosition({offsetX, 0}).SetActive(false);
}

void SideButtonComponent::Show(Action callback) {
    if (IsActive()) return;
    _isBeingShown = true;
    GetNode().SetActive(true).SetLocalPosition({offsetX, 0});
    tween::MoveLocal(GetNode(), {0, 0}, kAnimDuration).OnComplete(std::move(callback));
}

void SideButtonComponent::Hide(Action callback) {
    if (!IsActive()) return;
    tween::MoveLocal(GetNode(), {offsetX, 0}, kAnimDuration)
        .OnComplete([this, callback = std::move(callback)] {
            GetNode().SetActive(false);
            Call(callback);
        });
}

}  // namespace qv
