#pragma once

#include "core/components/base_behaviour.h"
#include "core/registry/services.h"
#include "core/time/i_time_controller.h"
#include "core/time/i_timer_component.h"

namespace qv {

class TimerBehaviour : public BaseBehaviour, public ITimerComponent {};

// It goes on counting while its node is inactive; an owner that wants otherwise calls Drop.
class ActualTimerComponent final : public TimerBehaviour {
public:
    void Run(DateTime completeDate) override;
    void Run(TimeSpan timeSpan) override;
    void Drop() override;

    TimeSpan TimeLeft() const override { return _timeLeft; }
    std::string TimeLeftText() const override;
    bool IsRunning() const override { return _isCounting; }

private:
    struct Period {
        DateTime startDate;
        DateTime completeDate;
    };

    void AddListeners() override;
    void RemoveListeners() override;

    void OnTimePaused();
    void OnTimeChanged(DateTime actualTime);
    void StopCounting();
    void Forget();
    Routine CountDown(int run, TimeSpan length);

    Service<ITimeController> _timeController;
    std::optional<Period> _period;
    TimeSpan _timeLeft;
    RoutineHandle _timerProcess;
    bool _isCounting = false;

    // Changes at every stop. A listener may drop or restart the timer in the middle of a step.
    int _run = 0;
};

}  // namespace qv
