/*
 * Shows the score with a beating heart, counts it up when points are added, and shrinks it away.
 * Show resets the heart, pops the container and then starts PulseHeart, which starts itself again
 * on completion. _animation holds the current beat, so killing it on disabling breaks the chain.
 */
#include "game/widgets/score_component.h"

#include <cmath>

#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/effects/particle_system.h"

namespace qv::game {

namespace {

constexpr float kPopSeconds = 0.25f;
constexpr float kCountSeconds = 0.5f;

}  // namespace

void ScoreComponent::OnDisable() {
    ContainerComponent::OnDisable();
    _animation.Kill();
}

void ScoreComponent::AddListeners() {
    heartBtn->ClickAction.Add(this, &ScoreComponent::OnHeartClick);
}

void ScoreComponent::RemoveListeners() {
    heartBtn->ClickAction.Remove(this, &ScoreComponent::OnHeartClick);
}

void ScoreComponent::Show(int score, Action callback) {
    SetActive(true);
    // Ends a beat left from an earlier showing, which would disturb the heart's scale during the
    // pop.
    _animation.Kill();
    heartWavesVfx->Stop();
    heartTr->SetScale(1);
    scoreTf->Apply(ValueParam(score)).ShowImmediately();
    DoScale(*container, {0, 0}, {1, 1}, kPopSeconds, [this, callback = std::move(callback)] {
        PulseHeart();
        Call(callback);
    });
}

Routine ScoreComponent::WaitShow(int score) {
    co_await WaitCallback([&](Action done) { Show(score, std::move(done)); });
}

void ScoreComponent::PulseHeart() {
    _animation.Kill();
    // The pop may finish after the component was switched off; returning here keeps the loop from
    // starting unseen.
    if (!IsActiveAndEnabled()) return;
    // A 2-second delay and a 2-second punch make one beat about every 4 seconds.
    _animation = tween::PunchScale(heartTr->SetScale(1), {0.01f, 0.01f}, 2, 3)
                     .SetDelay(2)
                     .SetEase(Ease::InOutElastic)
                     .OnComplete([this] { PulseHeart(); });
    if (heartWavesVfx->IsActiveAndEnabled()) heartWavesVfx->Play();
}

Routine ScoreComponent::WaitHappiness(Happiness happiness) {
    // Counted in doubles: a float cannot hold every large score.
    const auto count = [this, from = double(happiness.startPoints), to = double(happiness.Total())](float t) {
        // From 100 to 150, the text reads 125 at t = 0.5. At t = 1 std::lerp returns its end value
        // exactly, so the count lands on the total.
        scoreTf->Apply(ValueParam(std::llround(std::lerp(from, to, double(t)))));
    };
    // The half-second count is what the routine awaits; the background's punch lasts a second and
    // may outlive it.
    const Tween counting = tween::Number(*this, 0, 1, kCountSeconds, count);
    tween::PunchScale(bgImg->SetScale(1), {0.25f, 0.25f}, 1, 1);
    increaseScoreSound->Play();
    if (happiness.points > 0) heartsVfx->Play();
    co_await counting;
}

void ScoreComponent::Hide() {
    StartRoutine(WaitHide());
}

Routine ScoreComponent::WaitHide() {
    co_await tween::Scale(container->SetScale(1), 0, kPopSeconds);
    SetActive(false);
}

}  // namespace qv::game
