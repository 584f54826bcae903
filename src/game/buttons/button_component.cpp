/*
 * Turns presses into a punch animation and releases into clicks, under a lock shared by the
 * buttons of this class. A press that finds no button punching plays a haptic, takes the lock and
 * punches. A release clicks at once if the lock is free, or else waits in a routine until the
 * punch ends. With hideOnClick set, the button shrinks away before ClickAction runs.
 */
#include "game/buttons/button_component.h"

#include "core/registry/services.h"
#include "core/tools/i_tools.h"
#include "engine/canvas/canvas_group.h"
#include "engine/loop/app_local.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

constexpr float kDimmedAlpha = 0.6f;
constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.25f;

struct ClickLock {
    Handle<ButtonComponent> animating;
    Handle<ButtonComponent> waiting;
    RoutineHandle awaitProcess;
};

ClickLock& Lock() {
    return AppLocal<ClickLock>();
}

}  // namespace

void ButtonComponent::OnDisable() {
    ButtonBehaviour::OnDisable();
    // A button that went off still holding the lock would keep the others from punching and hold
    // back a waiting click.
    if (Lock().animating == this) Lock().animating = nullptr;
    if (Lock().waiting == this) {
        Lock().waiting = nullptr;
        Lock().awaitProcess.Stop();
    }
}

void ButtonComponent::ShowImmediately() {
    GetNode().SetScale(1).SetActive(true);
}

void ButtonComponent::Show(Action callback) {
    DoScale(GetNode(), {0, 0}, {1, 1}, showDuration, std::move(callback));
}

Routine ButtonComponent::WaitShow() {
    co_await WaitCallback([this](Action done) { Show(std::move(done)); });
}

void ButtonComponent::Hide(Action callback) {
    // The scale is set to 1 first, so the shrinking starts from full size even in the middle of a
    // punch.
    tween::Scale(GetNode().SetScale(1), 0, hideDuration).OnComplete([this, callback = std::move(callback)] {
        HideImmediately();
        Call(callback);
    });
}

Routine ButtonComponent::WaitHide() {
    co_await WaitCallback([this](Action done) { Hide(std::move(done)); });
}

void ButtonComponent::PunchScale(Action callback) {
    tween::PunchScale(GetNode(), Vec2::All(kPunch), kPunchTime, 1, 1).OnComplete(std::move(callback));
}

Routine ButtonComponent::WaitPunchScale() {
    co_await WaitCallback([this](Action done) { PunchScale(std::move(done)); });
}

void ButtonComponent::SetInteractive(bool value) {
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    group.SetAlpha(value ? 1 : kDimmedAlpha);
    group.SetBlocksRaycasts(value);
}

void ButtonComponent::SetText(const std::string& value) {
    if (auto* field = GetNode().GetInChildren<ITextFieldComponent>()) field->SetText(value);
}

void ButtonComponent::ApplyTextParams(const TextParams& args) {
    if (auto* field = GetNode().GetInChildren<ITextFieldComponent>()) field->Apply(args);
}

void ButtonComponent::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary() || event.isDragging || Lock().animating) return;
    if (ITools* tools = Services::Get<ITools>()) tools->Vibration()->Play(hapticType);
    Lock().animating = this;
    PunchScale([this] {
        // The lock may have passed to another button by now, if this one was disabled in
        // mid-punch.
        if (Lock().animating == this) Lock().animating = nullptr;
    });
}

void ButtonComponent::OnPointerUp(const PointerEvent& event) {
    if (!event.IsPrimary() || !event.IsClickOn(GetNode())) return;
    if (!Lock().animating) {
        OnClick();
    } else if (!Lock().waiting) {
        // The waiting button need not be the one that is punching. Further releases are dropped
        // until this click is delivered.
        Lock().waiting = this;
        Lock().awaitProcess = StartRoutine(ClickAfterAnimation());
    }
}

Routine ButtonComponent::ClickAfterAnimation() {
    co_await WaitWhile([] { return Lock().animating != nullptr; });
    // Cleared before the click: if a handler disables this button, OnDisable must not stop the
    // routine that is running the handler.
    Lock().waiting = nullptr;
    OnClick();
}

void ButtonComponent::OnClick() {
    if (hideOnClick) {
        Hide([this] { ClickAction.Invoke(); });
    } else {
        ClickAction.Invoke();
    }
}

}  // namespace qv::game
