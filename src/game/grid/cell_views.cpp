/*
 * Shows the layers of a cell. Each kind activates its view and then starts any animation from
 * fixed values, so a reused view looks the same each time. The plain kind calls back at once, the
 * others after their animation or, for the glow, after a timer.
 */
#include "game/grid/cell_views.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

// Fades an image in and out again, then hides its view.
void Pulse(CellViewComponent& view, Image& image, float peak, float secondsEachWay, Action callback) {
    image.SetAlpha(0);
    Sequence(view)
        .Append(tween::Fade(image, peak, secondsEachWay))
        .Append(tween::Fade(image, 0, secondsEachWay).SetEase(Ease::InQuad))
        .OnComplete([&view, callback = std::move(callback)] {
            // Hiding comes first, so that a callback which shows this view again is not undone.
            view.HideImmediately();
            Call(callback);
        });
}

}  // namespace

void CellViewComponent::Show(Action callback) {
    GetNode().BringToFront();
    ShowImmediately();
    Call(callback);
}

void CellBlinkVfxComponent::Show(Action callback) {
    // The base would call back at once, so the callback is kept for the end of the pulse.
    CellViewComponent::Show(nullptr);
    Pulse(*this, *image, 0.6f, 0.25f, std::move(callback));
}

void CellCompleteViewComponent::Show(Action callback) {
    CellViewComponent::Show(nullptr);
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, 0.25f).SetEase(Ease::OutExpo).OnComplete(std::move(callback));
}

void CellGlowVfxComponent::Show(Action callback) {
    ShowImmediately();
    effect->Clear();
    effect->Play();
    if (callback) CallAfter(*this, 1.5, std::move(callback));
}

void CellHintViewComponent::Show(Action callback) {
    ShowImmediately();
    tween::Scale(hintImg->GetNode().SetScale(0.3f), 1, 0.4f).SetEase(Ease::OutBack);
    Pulse(*this, *hintImg, 1, 0.4f, std::move(callback));
}

}  // namespace qv::game
