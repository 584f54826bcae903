/*
 * Runs a tooltip with one message and an optional button. The text and click action have to be set
 * before Show, because Show looks at the stored action to decide whether the button appears. The
 * backdrop fade, window animation and sound start together in both directions, while the container
 * is switched off only when the window reports that it has hidden.
 */
#include "ui/tooltips/tooltip_component.h"

#include "engine/tween/tween.h"

namespace qv {

namespace {

constexpr float kAnimDuration = 0.25f;
constexpr float kBgOpacity = 0.8f;

}  // namespace

void TooltipComponent::AddListeners() {
    okBtn->ClickAction.Add(this, &TooltipComponent::OnOkButton);
}

void TooltipComponent::RemoveListeners() {
    okBtn->ClickAction.Remove(this, &TooltipComponent::OnOkButton);
}

void TooltipComponent::Show(Action callback) {
    container->SetActive(true);
    okBtn->GetNode().SetActive(_onClick != nullptr);
    bgImg->SetAlpha(0);
    tween::Fade(*bgImg, kBgOpacity, kAnimDuration);
    window->Show(std::move(callback));
    soundComponent->Play(0);
}

void TooltipComponent::Hide(Action callback) {
    tween::Fade(*bgImg, 0, kAnimDuration);
    // The container stays active until this callback, or the closing animation would be cut off.
    // Disable comes before the caller's callback, so a callback that shows the tooltip again is
    // not undone.
    window->Hide([this, callback = std::move(callback)] {
        Disable();
        Call(callback);
    });
    soundComponent->Play(1);
}

ITooltipComponent& TooltipComponent::SetClick(Action action) {
    _onClick = std::move(action);
    return *this;
}

ITooltipComponent& TooltipComponent::SetValues(const std::string& textTerm, Action clickAction,
                                               const TextParams& textParams) {
    messageTf->SetText(textTerm).Apply(textParams);
    return SetClick(std::move(clickAction));
}

ITooltipComponent& TooltipComponent::SetValues(const std::string& textTerm, const std::string& fontTerm,
                                               Action clickAction, const TextParams& textParams) {
    messageTf->SetTextArgs({{"TEXT_TERM", textTerm}, {"FONT_TERM", fontTerm}}).Apply(textParams);
    return SetClick(std::move(clickAction));
}

void TooltipComponent::OnOkButton() {
    // The action is taken out before it is called, so one action serves one press, and a new
    // action set from inside it is kept. Hiding is left to the action.
    Call(std::exchange(_onClick, nullptr));
}

}  // namespace qv
