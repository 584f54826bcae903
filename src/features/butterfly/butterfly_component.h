#pragma once

#include "core/components/singleton_behaviour.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/butterfly/i_butterfly_controller.h"
#include "core/features/i_feature_provider.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "core/time/actual_timer_component.h"

namespace qv::butterfly {

// A butterfly that has been put on a letter.
struct ButterflyProgressModel {
    int butterflyId = 0;
    std::int64_t collectDateUtc = 0;  // Unix seconds from which the gift can be collected
    bool isStarted = true;
    bool isCatched = false;
    bool isCollected = false;
    QV_FIELDS(butterflyId, collectDateUtc, isStarted, isCatched, isCollected)

    void Catch(std::int64_t collectDate);
};

// Decides when a butterfly comes, where it lands, whether it is caught or leaves, and pays its gift.
class ButterflyComponent final : public SingletonBehaviour<ButterflyComponent>,
                                 public IInitializable,
                                 public IButterflyController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.butterfly.controllers.ButterflyComponent+Data";

        std::int64_t utcDate = 0;  // Unix seconds of the local midnight that began the record's day
        int skipLevel = 0;         // gets no new butterfly
        int delayCount = 0;        // levels finished during the pause
        int maxButterflyIndex = 0;
        int butterflyIndex = 0;       // of the one that came last
        int todayButterflyCount = 0;  // gifts collected
        bool isDelay = false;         // the pause between two butterflies is on
        bool isFirstSpawnLogicCompleted = false;
        std::optional<ButterflyProgressModel> progress;
        QV_FIELDS(utcDate, skipLevel, delayCount, maxButterflyIndex, butterflyIndex, todayButterflyCount,
                  isDelay, isFirstSpawnLogicCompleted, progress)

        bool IsGiftWaiting() const;

        // A butterfly keeps its turn until its gift has been collected.
        int GetNextButterflyIndex() const;

        void InitNewDay(std::int64_t midnight, int butterflyCount);
        void InitButterfly(int index);
        void SetCollected();
    };

    void Initialize() override;

    bool IsEnable() const override;
    bool IsLevelCondition() const override;
    ButterflyStatus Status() const override { return _status; }
    int ButterflyId() const override { return _data->progress ? _data->progress->butterflyId : 0; }
    TimeSpan TimeLeft() const override { return timerComponent->TimeLeft(); }
    void SetReadyToCatch() override { _isReadyToCatch = true; }
    void CollectGift() override;

    TimerBehaviour* timerComponent = nullptr;

private:
    // What makes a butterfly leave: nothing, a minute's wait, or a word that misses its letter.
    enum class CancelReason { None, Timer, Word };

    void AddListeners() override;
    void RemoveListeners() override;

    void TryScheduleNextButterfly();
    void StartDayIfNew();
    void ResumeWaitingGift();
    std::optional<int> ChooseButterfly() const;
    void OnLevelStartComplete();
    void ActivateButterfly(int index);
    CancelReason RollCancelReason();
    std::optional<Point> GetNextTargetLetter() const;

    void SubscribeGameplayEvents();
    void UnsubscribeGameplayEvents();
    void OnWordComplete(const WordCompleteEvent& event);
    void OnLetterOpen(const LetterOpenEvent& event);
    void TryCatchButterfly();
    void CatchButterfly();
    void CancelButterfly();

    void OnLevelFinishBegin();
    void StartPause();
    void OnShowHomeRequest();
    void ToDefault();
    void OnAppStatusChanged(const AppStatusEvent& event);
    void OnTimerTic(TimeSpan timeLeft) { OnTic.Invoke(timeLeft); }
    void OnTimerFinished();

    StorageDataProvider<Data> _data;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerDataController;
    Service<ITimeController> _timeController;
    Service<IFeatureProvider> _featureProvider;

    ButterflyStatus _status = ButterflyStatus::Unavailable;
    CancelReason _cancelReason = CancelReason::None;
    Action _activateButterfly;  // prepared by the level request, run when play begins
    std::optional<Point> _targetLetter;
    RoutineHandle _showButterflyProcess;
    RoutineHandle _cancelTimer;
    bool _gameplayEventsEnable = false;
    bool _prevDelayValue = false;
    bool _isReadyToCatch = false;
};

ButterflyComponent& BuildButterflyController(Node& root);

}  // namespace qv::butterfly
