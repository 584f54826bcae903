/*
 * Fades a dialog's backdrop in and out and passes on taps on it. The image's alpha holds the
 * darkness and the group's alpha runs the fade, so a fade works the same at any darkness.
 */
#include "ui/dialogs/dialog_background_component.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace qv {

void DialogBackgroundComponent::AddListeners() {
    cancelBtn->ClickAction.Add(this, [this] { OnClick.Invoke(); });
}

void DialogBackgroundComponent::RemoveListeners() {
    cancelBtn->ClickAction.RemoveAll(this);
}

void DialogBackgroundComponent::ShowImmediately() {
    GetNode().SetActive(true);
    canvasGroup->SetAlpha(1);
    fadeImg->SetAlpha(_fadeAlpha.value_or(kDefaultDarkness));
}

Tween DialogBackgroundComponent::FadeIn() {
    fadeImg->SetAlpha(_fadeAlpha.value_or(kDefaultDarkness));
    canvasGroup->SetAlpha(0);
    return tween::Fade(*canvasGroup, 1, kFadeTime);
}

Tween DialogBackgroundComponent::FadeOut(Action onComplete) {
    return tween::Fade(*canvasGroup, 0, kFadeTime).OnComplete([this, onComplete = std::move(onComplete)] {
        // Cleared before the callback runs, so a darkness that the callback sets is kept for the
        // next show.
        _fadeAlpha.reset();
        Call(onComplete);
    });
}

IDialogBackgroundComponent& DialogBackgroundComponent::SetDarkness(float value) {
    _fadeAlpha = value;
    // Takes effect at once as well as in the next show.
    fadeImg->SetAlpha(value);
    return *this;
}

IDialogBackgroundComponent& DialogBackgroundComponent::Default() {
    _fadeAlpha.reset();
    return *this;
}

}  // namespace qv
