/*
 * Declares the controller behind the leaderboard's button and dialogs. Others ask it whether the
 * feature may be used, fetch boards through it and listen to its events, while the private
 * routines follow the month and pay out results. Saved data records what was claimed and whether a
 * name was given; the queued ids last only for the current run.
 */
#pragma once

#include <set>

#include "core/components/base_behaviour.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_api_service.h"
#include "core/online/i_net_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"

namespace qv::leaderboard {

// Opens the game server's boards, follows the month by the server's clock and hands out its prizes.
class LeaderboardComponent final : public BaseBehaviour,
                                   public IInitializable,
                                   public ILeaderboardController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.leaderboard.controllers.LeaderboardComponent+Data";

        bool isChangeNameDialogShown = false;  // set only once a nickname has been submitted
        // Reaches the disk together with the prizes themselves, which the server client's cache does not.
        std::vector<int> claimedResultIds;
        QV_FIELDS(isChangeNameDialogShown, claimedResultIds)
    };

    LeaderboardComponent();

    void Initialize() override;

    // The general settings are looked up at each call, while the prizes come from the pointer
    // taken in the constructor.
    const LeaderboardSettings& Settings() const override { return Config<LeaderboardsConfig>().Settings(); }
    const LeaderboardRewardsSettings& RewardsSettings() const override { return *_rewards; }

    Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() override;
    Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() override;

    bool IsEnableNow() const override;
    bool IsButtonEnable() const override;

    void ShowLeaderboardDialog() override;
    void ShowLeaderboardDialogAfterTooltip(Action onHideComplete) override;
    void ShowLeaderboardUnavailableDialog() override { ShowServerUnavailableDialog(nullptr); }
    void ShowLevelRequiredDialog() override;
    void ShowServerUnavailableDialog(Action onHideComplete) override;

private:
    void OnInitSuccess();
    void OnServerTimeChanged(DateTime now);
    void OnMonthlyTimerComplete();
    void CheckResultsWithDelay();
    Routine CheckLeaderboardResultsAsync();
    // This and Claim take their data by value, because a coroutine goes on after its caller has
    // returned and references to the caller's variables would dangle.
    Routine PresentResult(LeaderboardResultsDTO result, LeaderboardRewards pack, Action onNext);
    Routine Claim(int resultId, std::vector<Reward> rewards);

    void OpenBoards(Action onHideComplete);
    void ShowCreateProfileDialog();
    void Rename(const std::string& name);

    // Set in the constructor from the configuration, which owns the object; this class must not
    // delete it.
    const LeaderboardRewardsSettings* _rewards;
    StorageDataProvider<Data> _storage;
    // Start of the month after the last server time seen. A different value at the next time
    // change means that the month has turned.
    DateTime _nextMonth;
    std::set<int> _queuedResults;  // in this run, claimed or not

    Service<IPlayerDataController> _playerData;
    Service<IApiService> _api;
    Service<INetManager> _net;
    Service<IGameData> _gameData;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
};

}  // namespace qv::leaderboard
