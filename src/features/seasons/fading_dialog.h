#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::seasons {

// Fades in and out as a whole, where other dialogs pop.
class FadingDialog : public DialogComponent {
protected:
    static constexpr float kFadeTime = 0.25f;

    Routine ShowAnimation() override {
        backgroundComponent->ShowImmediately();
        PlayShowSound();
        co_await tween::Fade(*canvasGroup, 1, kFadeTime);
    }

    Routine HideAnimation() override {
        PlayHideSound();
        co_await tween::Fade(*canvasGroup, 0, kFadeTime);
    }
};

}  // namespace qv::seasons
