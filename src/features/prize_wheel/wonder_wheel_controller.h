/*
 * Declares the saved record of a day and the controller that answers the dialogs' questions from
 * it, the settings and the timer. Plain getters read their source afresh, while the two questions
 * about the next spin go through CurrentSpin, which may have to draw it, and so are not const.
 * BuildWonderWheelController adds the timer to the same node and hands it over; the listeners and
 * TimeLeft depend on that.
 */
#pragma once

#include "core/components/singleton_behaviour.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "core/time/actual_timer_component.h"
#include "features/prize_wheel/wonder_wheel_tables.h"

namespace qv {
class IDialogFactory;
class IEventDispatcher;
class IGameData;
class IPlayerDataController;
}  // namespace qv

namespace qv::prize_wheel {

// The wheel's rules: the day's stock of spins, the levels that unlock it, and where the next spin lands.
// The dialog pays the prizes.
class WonderWheelController final : public SingletonBehaviour<WonderWheelController>,
                                    public IInitializable,
                                    public IWonderWheelController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.wonderWheel.controllers.WonderWheelController+Data";

        // Set by the first spin and kept over refills; until then a common draw lands on the fixed
        // first prize.
        bool isFirstRewardCollected = false;
        std::int64_t utcDate = 0;  // the local midnight that began the day, in Unix seconds
        // Raised at each level finish that is heard, and put back to 0 by a refill.
        int todayWinCount = 0;
        int spinCount = 0;  // left today
        bool isShownToday = false;
        // One counter per sector id, with the id as text; a refill sets each to 1 and a spin
        // raises the one it landed on.
        std::vector<KeyValueCounter> rewardMultipliers;
        // True from the first refill to the second, if the settings ask for a script.
        bool isPredefineResult = false;
        int dayPassed = 0;  // refills so far
        QV_FIELDS(isFirstRewardCollected, utcDate, todayWinCount, spinCount, isShownToday, rewardMultipliers,
                  isPredefineResult, dayPassed)

        void InitTodayProgress(std::int64_t midnight, int dailySpins,
                               const std::vector<WonderWheelReward>& sectors, bool usesPredefinedResults);
        void ReduceSpinCount();
        void UpgradeReward(int itemId);
    };

    void Initialize() override;

    const WonderWheelSettings& Settings() const override;
    bool IsEnable() const override;
    // Reaching the count is enough: with a condition of 3, a count of 3 already opens the wheel.
    bool IsWinCondition() const override { return TodayWinCount() >= WinCountCondition(); }
    int WinCountCondition() const override { return Settings().winCountCondition; }
    int TodayWinCount() const override { return _data->todayWinCount; }
    int DailySpinsCount() const override { return Settings().dailySpinCount; }
    int SpinsLeft() const override { return _data->spinCount; }
    int CurrentSpinCount() const override;
    TimeSpan TimeLeft() const override { return timerComponent->TimeLeft(); }
    const std::vector<WonderWheelReward>& Rewards() const override;
    const std::vector<KeyValueCounter>& RewardMultipliers() const override {
        return _data->rewardMultipliers;
    }

    bool IsCurrentSpinFree() override { return CurrentSpin().isFree; }
    int GetSpinResultId() override { return CurrentSpin().rewardId; }
    void OnSpin(int itemId) override;

    void ShowWonderWheelDialog(Action onComplete = nullptr) override;
    void TryAutoShowWonderWheelDialog(Action onFail, Action onComplete) override;

    TimerBehaviour* timerComponent = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnTimerFinished();
    void OnGameFinished();

    void UpdateWonderWheelProgress();
    const WonderWheelSpin& CurrentSpin();
    WonderWheelSpin GetCommonSpinResult() const;
    int NextLevel() const;
    void OpenWheel(Action onComplete);
    void OpenStatus(Action onComplete);

    // Read as the feature is made, so that a broken file stops start-up.
    const WonderWheelRewardsModel* _rewards = &Config<WonderWheelRewardsConfig>().Settings();
    // Consulted only while isPredefineResult is set.
    const WonderWheelSpinResultsModel* _script = &Config<WonderWheelSpinResultsConfig>().Settings();

    StorageDataProvider<Data> _data;
    // Empty at the start, after a spin and after each check of the day; CurrentSpin fills it. It
    // is not part of Data, so a common spin not yet taken is drawn anew after a restart.
    std::optional<WonderWheelSpin> _currentSpin;

    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;
    Service<ITimeController> _timeController;
};

WonderWheelController& BuildWonderWheelController(Node& root);

}  // namespace qv::prize_wheel
