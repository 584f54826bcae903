#include "game/hints/open_letter_dialog.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"

namespace qv::game {

namespace {

constexpr float kFadeTime = 0.25f;

// Light enough to read the letters that are already on the grid.
constexpr float kDarkness = 0.55f;

}  // namespace

void OpenLetterDialog::OnCreate() {
    DialogComponent::OnCreate();
    // The grid moves with the window's shape, and the targets would be left behind.
    Engine::Current().GetStage().OnResized.Add(this, &OpenLetterDialog::OnOkButton);
}

IOpenLetterDialog* OpenLetterDialog::Set(const std::vector<CellHintHelper>& settings, Vec2 buttonPos,
                                         Action onCancel) {
    // Canvas positions can be given only to a view that is in its place and at its full size.
    canvasGroup->SetAlpha(0);
    SetActive(true);
    window->ShowImmediately();
    targets.Set(settings, [this] { SetActive(false); });
    okBtn->GetNode().SetPosition(buttonPos);
    OnClick = std::move(onCancel);
    SetActive(false);
    return this;
}

void OpenLetterDialog::OnWillShow() {
    backgroundComponent->SetDarkness(kDarkness);
    backgroundComponent->ShowImmediately();
}

Routine OpenLetterDialog::ShowAnimation() {
    PlayShowSound();
    co_await tween::Fade(*canvasGroup, 1, kFadeTime);
}

Routine OpenLetterDialog::HideAnimation() {
    PlayHideSound();
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
}

void OpenLetterDialog::OnOkButton() {
    if (isShowHideRunning || !IsOpened()) return;
    Call(std::exchange(OnClick, nullptr));
    okBtn->HideImmediately();
    Hide();
}

}  // namespace qv::game
