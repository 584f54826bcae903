/*
 * Slides a bar's row in from the left and back out, and passes button clicks on to the bar's
 * signals. Show measures the distance and stores it; Hide reuses that value, so it depends on an
 * earlier Show.
 */
#include "ui/top_bars/top_bar_component.h"

#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "engine/tween/tween.h"

namespace qv {

namespace {

constexpr double kLayoutPause = 0.05;
constexpr float kShowTime = 0.2f;
constexpr float kHideTime = 0.25f;
constexpr float kClearance = 100;

// The picture beside the play column in a wide window, which the bar must cross as well.
float SideMargin() {
    const Stage& stage = Engine::Current().GetStage();
    return stage.SafeArea().min.x - stage.CanvasRect().min.x;
}

}  // namespace

void TopBarComponent::AddListeners() {
    if (_sceneContext) _sceneContext->Register<ITopBarComponent>(this);
}

void TopBarComponent::RemoveListeners() {
    if (_sceneContext) _sceneContext->Unregister<ITopBarComponent>(this);
    // The list is emptied as it is walked, so enabling the bar again starts afresh.
    for (ButtonBehaviour* button : std::exchange(_relayed, {})) button->ClickAction.RemoveAll(this);
}

void TopBarComponent::Relay(ButtonBehaviour* button, Signal<>& event) {
    // The signal is captured by reference and must outlive the link.
    button->ClickAction.Add(this, [&event] { event.Invoke(); });
    _relayed.push_back(button);
}

void TopBarComponent::SetPresent(ButtonBehaviour* button, bool isPresent) {
    button->GetNode().Parent()->SetActive(isPresent);
}

bool TopBarComponent::IsPresent(const ButtonBehaviour* button) {
    return button->GetNode().Parent()->IsActive();
}

void TopBarComponent::Show(Action onComplete) {
    StartRoutine(SlideIn(std::move(onComplete)));
}

Routine TopBarComponent::SlideIn(Action onComplete) {
    ShowImmediately();
    // Keeps the row unseen at its final place while the layout settles; its size is read only
    // after the pause.
    canvasGroup->SetAlpha(0);
    InitLayoutElements();
    co_await WaitSeconds(kLayoutPause);

    // A row of 600 with a margin of 40 starts at -(600 + 100 + 40) = -740.
    _offset = {-(row->Size().x + kClearance + SideMargin()), 0};
    canvasGroup->SetAlpha(1);
    co_await tween::MoveLocal(row->SetLocalPosition(_offset), {}, kShowTime);
    Call(onComplete);
}

void TopBarComponent::Hide(Action onComplete) {
    tween::MoveLocal(row->SetLocalPosition({}), _offset, kHideTime).OnComplete(std::move(onComplete));
}

}  // namespace qv
