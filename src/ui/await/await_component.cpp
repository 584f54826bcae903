/*
 * Shows the busy overlay and counts its time down in a routine that also turns the indicator. The
 * routine ends by hiding the overlay itself, unless Stop or HideImmediately ends it first. The
 * running flag keeps a second show out.
 */
#include "ui/await/await_component.h"

#include "engine/canvas/image.h"
#include "engine/loop/time.h"

namespace qv {

namespace {
constexpr float kFadeTime = 0.25f;
constexpr float kDarkness = 0.6f;
constexpr float kDegreesPerSecond = 180;
}  // namespace

void AwaitComponent::OnEnable() {
    ContainerComponent::OnEnable();
    bgImg->SetAlpha(0);
    processImg->GetNode().SetScale(0);
}

void AwaitComponent::ShowAndRunTimer(float time, Action onShowComplete, Action onTimeOut) {
    if (std::exchange(_isRunning, true)) return;
    ShowOverlay(std::move(onShowComplete));
    _process = StartRoutine(RunTimer(time, std::move(onTimeOut)));
}

Routine AwaitComponent::RunTimer(float time, Action onTimeOut) {
    Node& indicator = processImg->GetNode();
    // A time of zero or less skips the loop, yet still hides the overlay and reports the time-out.
    // Scaling by the frame time gives a full turn in two seconds at any frame rate.
    while (time > 0) {
        time -= Time::Delta();
        indicator.SetRotation(indicator.Rotation() - kDegreesPerSecond * Time::Delta());
        co_await NextFrame();
    }
    co_await HideOverlay();
    container->SetActive(false);
    // Cleared before the callback, so that it can start the overlay again.
    _isRunning = false;
    Call(onTimeOut);
}

void AwaitComponent::Stop(Action callback) {
    StopTimer();
    HideOverlay().OnComplete([this, shown = _showCount, callback = std::move(callback)] {
        // Stop frees the flag at once, so a new show may begin during the fade. The count has then
        // gone from, say, 1 to 2, and the container must stay on.
        if (shown == _showCount) container->SetActive(false);
        Call(callback);
    });
}

void AwaitComponent::HideImmediately() {
    StopTimer();
    container->SetActive(false);
}

void AwaitComponent::StopTimer() {
    _process.Stop();
    _isRunning = false;
}

void AwaitComponent::ShowOverlay(Action onComplete) {
    ++_showCount;
    container->SetActive(true);
    bgImg->SetAlpha(0);
    tween::Fade(*bgImg, kDarkness, kFadeTime);
    Node& indicator = processImg->GetNode().SetScale(0);
    Sequence(indicator)
        .Append(tween::Scale(indicator, 1, kFadeTime))
        .Append(tween::PunchScale(indicator, Vec2::All(0.2f), 0.2f, 1))
        .OnComplete(std::move(onComplete));
}

Tween AwaitComponent::HideOverlay() {
    tween::Fade(*bgImg, 0, kFadeTime);
    return tween::Scale(processImg->GetNode(), 0, kFadeTime);
}

}  // namespace qv
