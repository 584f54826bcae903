/*
 * Declares the controller behind the seasons button and dialog. It holds the saved record, the
 * active season built from it and the listeners that follow the clock and the screen. The calendar
 * methods decide which season is active and when; the others mark stages, pay rewards and open the
 * dialog. Views read through the const getters and learn of changes from the controller's events.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/seasons/i_seasons_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/market/i_market_manager.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/main_scene_context.h"
#include "core/time/i_time_controller.h"
#include "core/view/i_coins_ui.h"
#include "features/seasons/seasons_data.h"

namespace qv::seasons {

// The season pass: happiness earned during a season reaches its stages, each with a free and a golden reward.
class SeasonsComponent final : public BaseBehaviour,
                               public IInitializable,
                               public ISeasonsController,
                               public IGoldenPassReceiver {
public:
    using Data = SeasonsData;

    SeasonsComponent();

    // Must run before the season is used, since no season is active until the first validation.
    void Initialize() override;

    bool HaveAnyUncollectedReward() const override;
    bool IsFeatureIntroduced() const override { return _storage->isIntroduced; }
    int SeasonNumber() const override { return _storage->seasonNumber; }
    const SeasonsSettings& Settings() const override { return Config<SeasonsConfig>().Settings(); }
    // The pointer leads into _activeSeason and is good only until that is reset or built again, so
    // fetch it anew after any call that may change the season. It can be non-null during the
    // pause, when the season is finished but not yet completed.
    const ConcreteSeason* ActiveSeason() const override { return _activeSeason ? &*_activeSeason : nullptr; }
    TimeSpan SeasonLeftTime() const override;

    // True means that the reward was marked and paid in this call; a second claim of the same one
    // returns false.
    bool ClaimReward(int stageId, bool isFree) override;
    void ShowSeasonsDialog(Action onComplete = nullptr) override;
    // Calls onFail when it is not the moment to introduce the feature, and otherwise hands
    // onComplete on to ShowSeasonsDialog.
    void TryAutoShowSeasonsDialog(Action onFail, Action onComplete) override;

    bool TryTakeGoldenPass() override;

private:
    // In seasons_calendar.cpp.
    void SetUpOnce();
    void TryValidateProgress(DateTime now);
    void StartWhenUnlocked(DateTime today);
    void OnLevelFinished();
    void StartNewSeason(DateTime day);
    void CompleteSeason();
    SeasonDates RestartSeason(const Season& season, DateTime restartDay, DateTime today);
    void FinishSeason(const Season& season);
    void RunSeason(const Season& season);

    void SetActiveSeason(const Season& season);
    SeasonSkin SkinOf(int seasonNumber) const;
    void SetListening(bool isListening);
    void OnScreenChanged(const ScreenTriggerEvent& event);
    // Connected only while SetListening is on, so the countdown is not sent during the pause.
    void OnTimeChanged() { OnTimeLeftChanged.Invoke(SeasonLeftTime()); }
    void UpdateReachProgressStage();
    void SaveAndAnnounce();
    int Happiness() const { return _playerData->PlayerData().happiness; }

    // Points into the configuration, which has to outlive this component.
    const std::vector<SeasonSkin>* _skins;
    // Changes to the record last only once Save is called; setting a field is not enough.
    StorageDataProvider<Data> _storage;
    // Empty before the first season and between CompleteSeason and the next RunSeason or
    // FinishSeason.
    std::optional<ConcreteSeason> _activeSeason;
    // Mirrors whether the screen and time listeners are attached. Change it through SetListening
    // only.
    bool _isListening = false;

    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerData;
    Service<IDialogFactory> _dialogFactory;
    Service<ITimeController> _timeController;
    Service<IMarketManager> _market;
    Service<IGameData> _gameData;
    Service<IAnalyticsManager> _analytics;
    ScenePart<ICoinsUiComponent> _coinsUi;
};

}  // namespace qv::seasons
