/*
 * Advances all tweens once a frame. Step seeks each tween to its age, Seek turns that time into a
 * loop and a progress, and Show applies the eased progress and passes the resulting time on to the
 * steps of a sequence, which are sought the same way. Since positions come from the clock and are
 * not added up, a long frame causes no drift.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/base/log.h"
#include "engine/loop/time.h"

namespace qv {

double TweenState::TotalDuration() const {
    // The delay counts once, not for each loop.
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void TweenState::Seek(double time) {
    if (IsOver() || time + Time::kTolerance < delay) return;
    // Taking `begin` away makes it run once, so later loops keep the first start value.
    if (begin) apply = std::exchange(begin, nullptr)();

    const bool isAtEnd = time + Time::kTolerance >= TotalDuration();
    // A sequence goes on seeking steps that have ended; this keeps their callbacks from being
    // repeated.
    if (isAtEnd && isComplete) return;
    // With delay 1, duration 2 and 3 loops, time 4.5 is 1.75 cycles: loop 1 at progress 0.75, or
    // 0.25 when it swings back. At the end the last loop is held at progress 1 instead of starting
    // another.
    const double cycles = isAtEnd || duration <= 0 ? loops : std::max(0.0, time - delay) / duration;
    const long loop = isAtEnd ? loops - 1 : static_cast<long>(cycles);
    if (loop > _loop && loopType == LoopType::Restart && !steps.empty()) {
        // Plays the steps to their end first, so that callbacks late in the loop are not lost when
        // a frame jumps over them.
        Show(1);
        RewindSteps();
    }
    _loop = loop;

    const double progress = cycles - static_cast<double>(loop);
    Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - progress : progress);
    // Setters, steps and callbacks may have killed the tween or its target, so this is checked
    // again before each callback.
    if (!IsOver()) Call(onUpdate);
    isComplete = isAtEnd;
    if (isAtEnd && !IsOver()) Call(onComplete);
}

void TweenState::KillIfOn(const Lifetime& object) {
    if (target == object) isKilled = true;
    // Steps are no longer in the runner's list and can only be reached through their sequence.
    for (const Step& step : steps) step.tween->KillIfOn(object);
}

void TweenState::Show(double progress) {
    const float eased = Evaluate(ease, static_cast<float>(progress));
    if (apply) apply(eased);

    // Going backwards, the earlier steps have the last word on a property that several of them move.
    const bool isBackwards = progress < std::exchange(_progress, progress);
    const double time = eased * duration;
    for (std::size_t i = 0; i < steps.size() && !IsOver(); ++i) {
        const Step& step = steps[isBackwards ? steps.size() - 1 - i : i];
        const double stepTime = time - step.start;
        // Seek ignores times before the delay, so a begun step that is passed going backwards is
        // held at its delay, which puts it back on its start value.
        step.tween->Seek(isBackwards && step.tween->apply ? std::max(stepTime, step.tween->delay) : stepTime);
    }
}

void TweenState::RewindSteps() {
    _progress = 0;
    _loop = 0;
    isComplete = false;
    if (apply && !IsOver()) apply(0);
    // In reverse, so that the earliest step's start value is the one that remains.
    for (const Step& step : steps | std::views::reverse) step.tween->RewindSteps();
}

std::shared_ptr<TweenState> TweenRunner::Add(const Object& target) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target.GetLifetime();
    tween->startedAt = Time::Now();
    return _tweens.emplace_back(std::move(tween));
}

void TweenRunner::KillAll(const Object& target) {
    for (const auto& tween : _tweens) tween->KillIfOn(target.GetLifetime());
}

void TweenRunner::Step() {
    // Tweens made by a callback begin in the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // The state is on the heap, so this reference holds even if a callback adds tweens and the
        // list moves.
        TweenState& tween = *_tweens[i];
        if (tween.isInSequence) continue;
        if (!log::Catching("Tween", [&tween] { tween.Seek(Time::Now() - tween.startedAt); }))
            tween.isKilled = true;
    }
    // Removal waits until the loop is over, as it would shift the indices.
    std::erase_if(_tweens, [](const auto& tween) {
        return tween->isInSequence || tween->isComplete || tween->IsOver();
    });
}

int TweenRunner::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_tweens, [](const auto& tween) { return !tween->IsOver(); }));
}

}  // namespace qv
