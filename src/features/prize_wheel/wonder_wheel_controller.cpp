/*
 * Keeps the saved record of the day and decides from it what the next spin is and which dialog
 * opens. At local midnight the timer starts a new day: the record is refilled and the timer is set
 * for the next midnight. The next spin is settled on the first question about it and kept until it
 * is spent or the day is checked again, so the offer and the landing sector agree. Changes to the
 * stock of spins are saved before listeners hear of them.
 */
#include "features/prize_wheel/wonder_wheel_controller.h"

#include <algorithm>

#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/i_time_controller.h"
#include "core/time/time_util.h"
#include "core/util/math_util.h"

namespace qv::prize_wheel {

namespace {
// Where the first spin ever lands, unless that day follows the script.
constexpr int kFirstPrizeId = 10;
}  // namespace

// --- The record

void WonderWheelController::Data::InitTodayProgress(std::int64_t midnight, int dailySpins,
                                                    const std::vector<WonderWheelReward>& sectors,
                                                    bool usesPredefinedResults) {
    utcDate = midnight;
    todayWinCount = 0;
    spinCount = std::max(dailySpins, 0);
    isShownToday = false;
    // Read before dayPassed goes up, so only the first refill can follow the script.
    isPredefineResult = usesPredefinedResults && dayPassed == 0;
    dayPassed = MathUtil::SaturatingAdd(dayPassed, 1);

    rewardMultipliers.clear();
    for (const WonderWheelReward& sector : sectors) {
        const std::string key = std::to_string(sector.id);
        // Sectors that share an id share one counter, which starts the day at 1.
        if (std::ranges::count(rewardMultipliers, key, &KeyValueCounter::key) == 0)
            rewardMultipliers.push_back({key, 1});
    }
}

void WonderWheelController::Data::ReduceSpinCount() {
    isFirstRewardCollected = true;
    // Raised to 1 first so that the count cannot fall below zero: 3 becomes 2, and 0 stays 0.
    spinCount = std::max(spinCount, 1) - 1;
}

void WonderWheelController::Data::UpgradeReward(int itemId) {
    const auto counter = std::ranges::find(rewardMultipliers, std::to_string(itemId), &KeyValueCounter::key);
    if (counter != rewardMultipliers.end()) counter->value = MathUtil::SaturatingAdd(counter->value, 1);
}

// --- The day

WonderWheelController& BuildWonderWheelController(Node& root) {
    auto& controller = root.Add<WonderWheelController>();
    controller.dontDestroyOnLoad = false;  // it lives as long as the feature provider
    controller.timerComponent = &root.Add<ActualTimerComponent>();
    return controller;
}

void WonderWheelController::AddListeners() {
    timerComponent->OnStart.Add(this, [this] { OnStart.Invoke(); });
    timerComponent->OnTic.Add(this, [this](TimeSpan timeLeft) { OnTic.Invoke(timeLeft); });
    timerComponent->OnFinished.Add(this, &WonderWheelController::OnTimerFinished);
}

void WonderWheelController::RemoveListeners() {
    timerComponent->OnStart.RemoveAll(this);
    timerComponent->OnTic.RemoveAll(this);
    timerComponent->OnFinished.RemoveAll(this);
}

void WonderWheelController::Initialize() {
    if (!Settings().isEnable) return;
    UpdateWonderWheelProgress();
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this,
                                  &WonderWheelController::OnGameFinished);
}

void WonderWheelController::OnTimerFinished() {
    // Listeners hear of the end while the old day's record still stands; the refill follows.
    OnFinished.Invoke();
    UpdateWonderWheelProgress();
}

void WonderWheelController::UpdateWonderWheelProgress() {
    _currentSpin.reset();
    timerComponent->Drop();

    const DateTime today = _timeController->ActualTime().Date();
    // The test is for a different date, not a later one, so a date that moves back also refills.
    if (TimeUtil::ToLocalTime(TimeUtil::ToDateTimeUtc(_data->utcDate)).Date() != today) {
        _data->InitTodayProgress(TimeUtil::ToSecondsUts(today), DailySpinsCount(), Rewards(),
                                 Settings().usePredefinedResults);
        _data.Save();
        OnSpinCountChanged.Invoke(SpinsLeft());
    }
    // Set on every pass, since the timer was dropped above even if the day has not changed.
    timerComponent->Run(today.AddDays(1));
}

void WonderWheelController::OnGameFinished() {
    _data->todayWinCount = MathUtil::SaturatingAdd(_data->todayWinCount, 1);
    _data.Save();
}

const WonderWheelSettings& WonderWheelController::Settings() const {
    return Config<WonderWheelSettingsConfig>().Settings();
}

bool WonderWheelController::IsEnable() const {
    return Settings().isEnable && NextLevel() >= Settings().levelRequired;
}

int WonderWheelController::NextLevel() const {
    const bool isHome = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::Home;
    // Away from the home screen the level counts as one further: a level of 9 gives 9 at home and
    // 10 elsewhere.
    return MathUtil::SaturatingAdd(_playerDataController->LocalizedLevel(), isHome ? 0 : 1);
}

// --- Spins

const std::vector<WonderWheelReward>& WonderWheelController::Rewards() const {
    return _rewards->rewards;
}

int WonderWheelController::CurrentSpinCount() const {
    // Counts from 1: with 5 spins a day, 5 left gives 1 and 3 left gives 3. The sum is done in 64
    // bits and then narrowed, so it cannot overflow on the way.
    return MathUtil::Saturate(std::int64_t{DailySpinsCount()} - SpinsLeft() + 1);
}

const WonderWheelSpin& WonderWheelController::CurrentSpin() {
    if (!_currentSpin && _data->isPredefineResult) {
        _currentSpin = PredefinedSpin(_script->spinResults, CurrentSpinCount());
    }
    if (!_currentSpin) _currentSpin = GetCommonSpinResult();
    return *_currentSpin;
}

WonderWheelSpin WonderWheelController::GetCommonSpinResult() const {
    const int drawn = DrawSector(Rewards());
    const int videoSpins = MathUtil::SaturatingSubtract(DailySpinsCount(), Settings().freeSpinCount);
    // The free spins come first: with 5 a day of which 2 are free, videoSpins is 3, so the spins
    // at 5 and 4 left are free and those at 3, 2 and 1 are not.
    return {.isFree = videoSpins == 0 || (SpinsLeft() != 0 && SpinsLeft() > videoSpins),
            .rewardId = _data->isFirstRewardCollected ? drawn : kFirstPrizeId};
}

// The prize must be worked out before this call, as the sector's multiplier goes up here.
void WonderWheelController::OnSpin(int itemId) {
    _data->ReduceSpinCount();
    _data->UpgradeReward(itemId);
    _data.Save();
    _currentSpin.reset();
    OnSpinCountChanged.Invoke(SpinsLeft());
}

// --- Dialogs

void WonderWheelController::ShowWonderWheelDialog(Action onComplete) {
    if (!IsEnable()) return Call(onComplete);
    IsWinCondition() ? OpenWheel(std::move(onComplete)) : OpenStatus(std::move(onComplete));
}

void WonderWheelController::TryAutoShowWonderWheelDialog(Action onFail, Action onComplete) {
    // IsCurrentSpinFree may draw a spin, which the tests before it avoid when the wheel is off or
    // was already shown today.
    const bool isDue = IsEnable() && !_data->isShownToday && IsCurrentSpinFree() && IsWinCondition();
    isDue ? OpenWheel(std::move(onComplete)) : Call(onFail);
}

void WonderWheelController::OpenWheel(Action onComplete) {
    // Marked on either way in, so a wheel opened through ShowWonderWheelDialog also uses up the
    // day's automatic showing. Only the first opening writes the record.
    if (!std::exchange(_data->isShownToday, true)) _data.Save();
    auto* dialog = _dialogFactory->GetDialog<IWonderWheelDialog>();
    if (!dialog) return Call(onComplete);
    dialog->OnHideComplete.Add(std::move(onComplete));
    dialog->Set(*this).Show();
}

void WonderWheelController::OpenStatus(Action onComplete) {
    auto* dialog = _dialogFactory->GetDialog<IWonderWheelStatusDialog>();
    if (!dialog) return Call(onComplete);
    dialog->OnHideComplete.Add(std::move(onComplete));
    dialog->Set(*this, NextLevel()).Show();
}

}  // namespace qv::prize_wheel
