/*
 * Counts down to a date on the app clock, one tick a second. A pause stops the routine but keeps
 * _period, from which the next time change resumes the count. Each stop raises _run, and a routine
 * that holds an older number ends without raising more events.
 */
#include "core/time/actual_timer_component.h"

#include <fmt/format.h>

#include "engine/loop/time.h"

namespace qv {

void ActualTimerComponent::AddListeners() {
    _timeController->OnTimeChanged.Add(this, &ActualTimerComponent::OnTimeChanged);
    _timeController->OnTimePaused.Add(this, &ActualTimerComponent::OnTimePaused);
}

void ActualTimerComponent::RemoveListeners() {
    if (!_timeController) return;
    _timeController->OnTimeChanged.Remove(this, &ActualTimerComponent::OnTimeChanged);
    _timeController->OnTimePaused.Remove(this, &ActualTimerComponent::OnTimePaused);
}

void ActualTimerComponent::Run(DateTime completeDate) {
    StopCounting();
    const DateTime now = _timeController->ActualTime();
    _period = {now, completeDate};
    _isCounting = true;

    const int run = _run;
    const RoutineHandle process = StartRoutine(CountDown(run, completeDate - now));
    // The first tick runs inside StartRoutine, and its listener may call Run again; storing this
    // older handle would then overwrite the newer one.
    if (run == _run) _timerProcess = process;
}

void ActualTimerComponent::Run(TimeSpan timeSpan) {
    Run(_timeController->ActualTime() + timeSpan);
}

void ActualTimerComponent::Drop() {
    StopCounting();
    Forget();
}

std::string ActualTimerComponent::TimeLeftText() const {
    const TimeSpan left = std::max(_timeLeft, TimeSpan::Zero());
    return fmt::format("{:02}:{:02}:{:02}", left.WholeHours(), left.Minutes(), left.Seconds());
}

void ActualTimerComponent::OnTimePaused() {
    if (_period) StopCounting();
}

void ActualTimerComponent::OnTimeChanged(DateTime actualTime) {
    if (!_period) return;
    // The completion date stays: with 60 seconds left and 20 spent away, the count resumes at 40.
    if (actualTime >= _period->startDate) return Run(_period->completeDate);
    Drop();
    OnFinished.Invoke();
}

void ActualTimerComponent::StopCounting() {
    ++_run;
    _timerProcess.Stop();
    _isCounting = false;
}

void ActualTimerComponent::Forget() {
    _period.reset();
    _timeLeft = {};
    _isCounting = false;
}

Routine ActualTimerComponent::CountDown(int run, TimeSpan length) {
    const double start = Time::Real();
    const auto secondsPassed = [start] {
        return static_cast<std::int64_t>(Time::Real() - start + Time::kTolerance);
    };
    // A length of 5 seconds gives 6 ticks, showing 5 down to 0. A date more than a second past
    // gives none, and the code goes straight to the closing zero.
    const std::int64_t tickCount = (length + TimeSpan::FromSeconds(1)).WholeSeconds();
    OnStart.Invoke();

    // Tick n belongs at start + n, so late frames never add up; after a stall the missed ticks are skipped.
    for (std::int64_t tick = 0; tick < tickCount && run == _run; tick = secondsPassed()) {
        _timeLeft = TimeSpan::FromMilliseconds((tickCount - 1 - tick) * TimeSpan::kSecond);
        OnTic.Invoke(_timeLeft);
        co_await WaitUntil([&] { return run != _run || secondsPassed() > tick; });
    }
    if (run != _run) co_return;

    _timeLeft = {};
    OnTic.Invoke(_timeLeft);
    if (run != _run) co_return;

    // With _period cleared before the wait, a pause or time change in that frame neither cancels
    // nor restarts the finished countdown.
    Forget();
    co_await NextFrame();
    if (run == _run) OnFinished.Invoke();
}

}  // namespace qv
