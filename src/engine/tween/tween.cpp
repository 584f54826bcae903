/*
 * Implements the handles through which tweens are set up, joined into sequences and ended. A
 * handle holds only a weak pointer to its state, so each call locks it first and does nothing if
 * the state is gone. Sequence is a handle too, whose state has steps instead of a function to
 * apply. Tweens are made by Start, which registers them with the engine's runner.
 */
#include "engine/tween/tween.h"

#include "engine/loop/engine.h"
#include "engine/tween/tween_runner.h"

namespace qv {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = _state.lock()) {
        // Any negative count means endless, and 0 is raised to 1.
        state->loops = count < 0 ? kForever : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (const auto state = _state.lock()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto state = _state.lock()) state->onComplete = std::move(callback);
    return *this;
}

// A tween that is still waiting out its delay counts as active.
bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && !state->isComplete && !state->IsOver();
}

void Tween::Kill() const {
    // Only marks the state; the runner drops it at the end of its step.
    if (const auto state = _state.lock()) state->isKilled = true;
}

Wait Tween::operator co_await() const {
    return Wait([tween = *this] { return !tween.IsActive(); });
}

Sequence::Sequence(const Object& target) : Tween(Engine::Current().Tweens().Add(target)) {
    // The time line must run evenly, or it would bend the timing of its steps, which have eases of
    // their own.
    SetEase(Ease::Linear);
}

Sequence& Sequence::Append(const Tween& tween) {
    // The new start is the current end of the time line. After appending 1 second and joining 2
    // seconds, the next append starts at 2.
    if (const auto state = _state.lock()) _lastStart = static_cast<float>(state->duration);
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Insert(_lastStart, tween);
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    const auto state = _state.lock();
    const auto step = tween._state.lock();
    if (!state || !step) return *this;
    // An endless step would make the sequence's duration infinite.
    if (step->loops == kForever) throw std::logic_error("an endless tween cannot be part of a sequence");
    // From here on the sequence owns the step and drives it; the runner skips it and lets go of
    // it.
    step->isInSequence = true;
    state->steps.push_back({atSeconds, step});
    // The step's delay and loops are read now, so set them before adding it.
    state->duration = std::max(state->duration, atSeconds + step->TotalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (const auto state = _state.lock()) {
        // A tween joined next starts together with the interval, not after it.
        _lastStart = static_cast<float>(state->duration);
        state->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
    // A step of no length, whose completion is the callback. This pointer keeps it alive until the
    // sequence has stored it.
    const auto step = std::make_shared<TweenState>();
    step->onComplete = std::move(callback);
    return Append(Tween(step));
}

Tween tween::Start(const Object& target, float seconds, std::function<Apply()> begin) {
    const auto state = Engine::Current().Tweens().Add(target);
    state->duration = std::max(0.0f, seconds);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween tween::Number(const Object& target, float from, float to, float seconds,
                    std::function<void(float)> set) {
    return Property(
        target, [from] { return from; }, std::move(set), to, seconds);
}

void tween::KillAll(const Object& target) {
    Engine::Current().Tweens().KillAll(target);
}

}  // namespace qv
