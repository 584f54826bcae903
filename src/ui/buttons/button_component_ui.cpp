/*
 * Carries a press through lock, punch and click. Pressing takes the app's lock and starts the
 * punch; releasing gives the lock up, clicks, or leaves the click to a routine that waits for the
 * punch. The lock and the animation flag are the state these steps share.
 */
#include "ui/buttons/button_component_ui.h"

#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "core/tools/i_tools.h"
#include "engine/canvas/canvas_group.h"
#include "ui/anim/anim_component.h"

namespace qv {

namespace {
constexpr float kDimmedAlpha = 0.6f;
}

void ButtonComponentUi::OnEnable() {
    ButtonBehaviour::OnEnable();
    // A punch cut short never reaches its completion, and a flag left set would refuse every later
    // press.
    _isAnimRunning = false;
}

void ButtonComponentUi::OnDisable() {
    ButtonBehaviour::OnDisable();
    _awaitProcess.Stop();
    _isAnimRunning = false;
    // Otherwise a button disabled in mid-press would hold the lock and block the others.
    if (IUiListener* lock = UiListenerComponent::GetInstance()) lock->Untrack(this);
}

void ButtonComponentUi::ShowImmediately() {
    GetNode().SetScale(1).SetActive(true);
}

void ButtonComponentUi::Show(Action callback) {
    DoScale(GetNode(), {0, 0}, {1, 1}, kAnimDuration, std::move(callback));
}

Routine ButtonComponentUi::WaitShow() {
    return ScaleAnim(&GetNode(), {0, 0}, {1, 1}, kAnimDuration);
}

void ButtonComponentUi::Hide(Action callback) {
    tween::Scale(GetNode().SetScale(1), 0, kAnimDuration).OnComplete([this, callback = std::move(callback)] {
        GetNode().SetActive(false);
        Call(callback);
    });
}

Routine ButtonComponentUi::WaitHide() {
    co_await tween::Scale(GetNode().SetScale(1), 0, kAnimDuration);
    GetNode().SetActive(false);
}

Tween ButtonComponentUi::StartPunch(Action callback) {
    if (std::exchange(_isAnimRunning, true)) return {};
    return Punch(GetNode().SetScale(1), scaleValue).OnComplete([this, callback = std::move(callback)] {
        // Cleared first, so the callback can start another punch.
        _isAnimRunning = false;
        Call(callback);
    });
}

void ButtonComponentUi::PunchScale(Action callback) {
    StartPunch(std::move(callback));
}

Routine ButtonComponentUi::WaitPunchScale() {
    co_await StartPunch(nullptr);
}

void ButtonComponentUi::SetInteractive(bool value) {
    CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
    group.SetAlpha(value ? 1 : kDimmedAlpha);
    group.SetBlocksRaycasts(value);
}

void ButtonComponentUi::SetText(const std::string& value) {
    if (auto* field = GetNode().GetInChildren<ITextFieldComponent>()) field->SetText(value);
}

void ButtonComponentUi::ApplyTextParams(const TextParams& args) {
    if (auto* field = GetNode().GetInChildren<ITextFieldComponent>()) field->Apply(args);
}

// Default replaces all the other flags, Not included, so it always switches on; it leaves the
// click animation as it was. Not with Active hides the button.
void ButtonComponentUi::Set(UiSetupFlag flags) {
    if (HasFlag(flags, UiSetupFlag::Default))
        flags = UiSetupFlag::Enabled | UiSetupFlag::Active | UiSetupFlag::Sound;
    const bool value = !HasFlag(flags, UiSetupFlag::Not);
    if (HasFlag(flags, UiSetupFlag::Enabled)) SetEnabled(value);
    if (HasFlag(flags, UiSetupFlag::Active)) GetNode().SetActive(value);
    if (HasFlag(flags, UiSetupFlag::Animated)) isClickAnimEnable = value;
    if (auto* sound = GetNode().Get<SoundBehaviour>(); sound && HasFlag(flags, UiSetupFlag::Sound)) {
        sound->SetEnabled(value);
    }
}

bool ButtonComponentUi::HoldsLock() const {
    const IUiListener* lock = UiListenerComponent::GetInstance();
    return lock && lock->Current() == this;
}

void ButtonComponentUi::OnPointerDown(const PointerEvent& event) {
    IUiListener* lock = UiListenerComponent::GetInstance();
    // The flag also refuses a new press while the last punch is still swinging, even if the lock
    // is free.
    if (!event.IsPrimary() || !lock || lock->Current() || _isAnimRunning) return;
    lock->Track(this);
    if (ITools* tools = Services::Get<ITools>()) tools->Vibration()->Play(hapticType);
    // This call is virtual. An override that does not set the animation flag makes the release
    // click at once.
    if (isClickAnimEnable) PunchScale();
}

void ButtonComponentUi::OnPointerUp(const PointerEvent& event) {
    if (!HoldsLock()) return;
    if (!event.IsClickOn(GetNode())) {
        UiListenerComponent::GetInstance()->Untrack(this);
    } else if (isClickAnimEnable && _isAnimRunning) {
        // Drops an earlier wait, so that one press gives one click. Released at 0.1 s, a 0.25 s
        // punch delays the click to its end; released at 0.4 s, the click is immediate.
        _awaitProcess.Stop();
        _awaitProcess = StartRoutine(ClickAfterPunch());
    } else {
        OnClick();
    }
}

Routine ButtonComponentUi::ClickAfterPunch() {
    co_await WaitWhile([this] { return _isAnimRunning; });
    OnClick();
}

void ButtonComponentUi::OnClick() {
    // The lock can be lost during the wait, for instance by a change of screen, and the click is
    // then discarded.
    if (!HoldsLock()) return;
    // Freed before the action runs, so a handler finds the lock open.
    UiListenerComponent::GetInstance()->Untrack(this);
    ClickAction.Invoke();
}

}  // namespace qv
