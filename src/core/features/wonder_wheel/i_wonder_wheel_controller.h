#pragma once

#include "core/features/wonder_wheel/wonder_wheel_reward.h"
#include "core/features/wonder_wheel/wonder_wheel_settings_config.h"
#include "core/records/key_value.h"
#include "core/time/i_timer_component.h"

namespace qv {

// The prize wheel. Its timer events count down to the next refill, at midnight.
class IWonderWheelController : public ITimerEvents {
public:
    virtual ~IWonderWheelController() = default;

    // The spins left, after each spin and each refill.
    Signal<int> OnSpinCountChanged;

    virtual const WonderWheelSettings& Settings() const = 0;

    // Switched on and the level reached; any screen but home counts as the next level.
    virtual bool IsEnable() const = 0;

    // Whether today's finished levels have unlocked the wheel.
    virtual bool IsWinCondition() const = 0;
    virtual int WinCountCondition() const = 0;
    virtual int TodayWinCount() const = 0;

    virtual int DailySpinsCount() const = 0;
    virtual int SpinsLeft() const = 0;

    // Which of the day's spins is next, from 1.
    virtual int CurrentSpinCount() const = 0;
    virtual TimeSpan TimeLeft() const = 0;

    virtual const std::vector<WonderWheelReward>& Rewards() const = 0;

    // Today's factor of each sector, keyed by its id in decimal. It grows by one at each win.
    virtual const std::vector<KeyValueCounter>& RewardMultipliers() const = 0;

    // The next spin is drawn when either is first asked, and then stands until OnSpin or the refill.
    virtual bool IsCurrentSpinFree() = 0;
    virtual int GetSpinResultId() = 0;

    // Uses up a spin that lands on that sector.
    virtual void OnSpin(int itemId) = 0;

    // Opens the wheel, or its status dialog while levels remain to be finished. Calls back once that has
    // hidden, or at once unless IsEnable.
    virtual void ShowWonderWheelDialog(Action onComplete = nullptr) = 0;

    // Opens the wheel once a day, when a free spin is ready; otherwise calls `onFail` at once.
    virtual void TryAutoShowWonderWheelDialog(Action onFail, Action onComplete) = 0;
};

}  // namespace qv
