/*
 * Drives showing, hiding and punching through one set of entry points, which switch the node on or
 * off and run the callbacks. The tweens come from DoShow, DoHide and DoPunch, where each kind of
 * component sets its scales and times. The window kind also handles the alpha of its canvas group.
 */
#include "ui/anim/anim_component.h"

#include "engine/canvas/canvas_group.h"

namespace qv {

Tween Punch(Node& node, float strength) {
    return tween::PunchScale(node, Vec2::All(strength), AnimComponentUi::kAnimDuration, 1);
}

void ScaleAnimBehaviour::ShowImmediately() {
    GetNode().SetScale(1).SetActive(true);
}

void ScaleAnimBehaviour::Show(Action callback) {
    GetNode().SetActive(true);
    DoShow().OnComplete(std::move(callback));
}

Routine ScaleAnimBehaviour::WaitShow() {
    GetNode().SetActive(true);
    co_await DoShow();
}

void ScaleAnimBehaviour::Hide(Action callback) {
    DoHide().OnComplete([this, callback = std::move(callback)] {
        // Hiding comes before the callback, so a callback that shows the node again is not undone.
        HideImmediately();
        Call(callback);
    });
}

Routine ScaleAnimBehaviour::WaitHide() {
    co_await DoHide();
    HideImmediately();
}

void ScaleAnimBehaviour::PunchScale(Action callback) {
    DoPunch().OnComplete(std::move(callback));
}

Routine ScaleAnimBehaviour::WaitPunchScale() {
    co_await DoPunch();
}

Tween AnimComponent::DoShow() {
    return tween::Scale(GetNode().SetScale(0), 1, showDuration);
}

Tween AnimComponent::DoHide() {
    return tween::Scale(GetNode().SetScale(1), 0, hideDuration);
}

Tween AnimComponent::DoPunch() {
    return Punch(GetNode(), 0.2f);
}

Tween AnimComponentUi::DoShow() {
    return tween::Scale(GetNode().SetScale(0), 1, kAnimDuration);
}

Tween AnimComponentUi::DoHide() {
    return tween::Scale(GetNode().SetScale(1), 0, kAnimDuration);
}

Tween AnimComponentUi::DoPunch() {
    // Back to rest first, or a punch begun during another would build on the swollen scale.
    return Punch(GetNode().SetScale(1), scaleValue);
}

void WindowAnimComponent::ShowImmediately() {
    AnimComponentUi::ShowImmediately();
    canvasGroup->SetAlpha(1);
}

void WindowAnimComponent::Show(Action callback) {
    AnimComponentUi::Show(std::move(callback));
    canvasGroup->SetAlpha(1);
}

void WindowAnimComponent::Hide(Action callback) {
    AnimComponentUi::Hide(std::move(callback));
    // The fade runs from 0.1 to 0.3 s and so ends with the 0.3 s of DoHide. Alpha then returns to
    // 1, ready for the next show. WaitHide does not come through here and leaves alpha alone.
    tween::Fade(*canvasGroup, 0, 0.2f).SetDelay(0.1f).OnComplete([this] { canvasGroup->SetAlpha(1); });
}

Tween WindowAnimComponent::DoShow() {
    Node& node = GetNode().SetScale(0.5f);
    return Sequence(node)
        .Append(tween::Scale(node, 1.05f, 0.2f))
        .Append(tween::Scale(node, 1, 0.1f))
        .AsTween();
}

// Shrinks only to half size; the fade and the switching off do the rest.
Tween WindowAnimComponent::DoHide() {
    Node& node = GetNode().SetScale(1);
    return Sequence(node)
        .Append(tween::Scale(node, 1.05f, 0.1f))
        .Append(tween::Scale(node, 0.5f, 0.2f))
        .AsTween();
}

}  // namespace qv
