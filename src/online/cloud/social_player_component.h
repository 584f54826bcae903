#pragma once

#include "core/components/base_behaviour.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "online/cloud/cloud_boards.h"
#include "online/cloud/cloud_repository.h"

namespace qv {
class IAnalyticsManager;
class IDebugController;
class IDialogFactory;
class IEventDispatcher;
class INetManager;
class IPlayerDataController;
class ITimeController;
class TimerBehaviour;
struct AppStatusEvent;
struct DialogEvent;
struct LevelCompleteEvent;
}  // namespace qv

namespace qv::online {

// A leaderboard player kept in the cloud's realtime database. The game's boards come from the game server,
// so nothing starts it. To do so, call Inject and then TryInit, or add OnLevelFinished as a listener of
// "GAME_LEVEL_FINISH_BEGIN". A start that fails is not tried again.
//
// The database is kept offline, except for a few seconds at the start, at a monthly fetch and at every
// fifth level.
class SocialPlayerComponent final : public BaseBehaviour {
public:
    using Board = std::vector<LeaderboardEntryDTO>;

    struct Data {
        static constexpr std::string_view kKey = "modules.services.cloud.SocialPlayerComponent+Data";

        bool isProfileCreated = false;  // the player has chosen a nickname
        std::int64_t debugTimeUtc = 0;
        bool isJulyRewardCollected = false;
        QV_FIELDS(isProfileCreated, debugTimeUtc, isJulyRewardCollected)
    };

    SocialPlayerComponent& Inject(ICloudAuth& auth);
    SocialPlayerComponent& DoOnInitialized(Action action);

    // Starts once the player reaches the leaderboards' level.
    void OnLevelFinished(const LevelCompleteEvent& event);

    // Starts now, or when the network comes.
    void TryInit();

    bool IsInitialized() const;
    DateTime GetServerTimeUtc() const;
    std::int64_t GetServerTimeUtcToSeconds() const;
    void UpdateScore(int value);

    // Empty before initialisation. When a read fails, the board is made of what is already known.
    Task<Board> FetchMonthlyLeaderboardAsync();
    Task<Board> FetchAllTimeLeaderboardAsync();

    // These boards pay no prizes.
    std::optional<LeaderboardResultsDTO> GetPlayerLastMonthLeaderboardWinResult() const { return {}; }
    void SetLastMonthLeaderboardCollected();

    void ShowCreateProfileDialog();

    // Upkeep of the stored record. The debug time counts only in test mode, and only from the next start.
    void ClearStoredData() { _data.Clear(); }
    void SetDebugTimeToNow();
    void SetDebugTimeToNextMonth();

    Signal<> OnInitialized;
    Signal<const std::string&> OnProfileNameChanged;
    Signal<TimeSpan> OnMonthlyTimerChanged;
    Signal<> OnMonthlyTimerComplete;

    std::string dateUrl;        // whose Date header is the time; empty for this run's server
    bool useDebugTime = false;  // in test mode, a stored time replaces it

private:
    void AddDebugCommand() override;
    void RemoveDebugCommand() override;
    bool UseDebugTime() const;
    void SetDebugTime(DateTime time);

    // The start, in social_player_component_start.cpp.
    void OnNetworkStateChanged(bool isEnable);
    Routine InitAsync();
    Routine InitSteps();
    Routine InitServerTime();
    Routine InitPlayerProfile();
    Routine InitScore();
    Routine InitLeaderboard(LeaderboardRepository* board, std::int64_t updateTimeUtc);
    Routine InitPrevMonthLeaderboard();
    void SetLaunchTime(DateTime launchTimeUtc);
    void KeepPreviousBest(const LeaderboardRepository& board);

    // The countdown to the next month, made at its first use.
    TimerBehaviour& MonthlyTimer();
    void StartMonthlyTimer();
    void RestartMonthlyTimerSoon();
    Routine OpenNewMonth();

    void OnAppStatusChanged(const AppStatusEvent& event);
    void OnDialogWillShow(const DialogEvent& event);
    void OnLevelComplete();
    void ChangeProfileName(const std::string& name);

    void GoOnline();
    void GoOfflineSoon();
    Task<bool> FetchRepositories();

    // Runs them side by side, and tells whether all succeeded. A failure is a warning in the log.
    Task<bool> WhenAll(std::vector<Routine> routines);
    void RunInBackground(Routine routine);

    int Happiness() const;
    std::string PlayerId() const;
    TimeSpan SinceStartUp() const;

    StorageDataProvider<Data> _data;
    Handle<ICloudAuth> _cloudAuth;
    Service<IAnalyticsManager> _analyticsManager;
    Service<IDebugController> _debugController;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<INetManager> _netManager;
    Service<IPlayerDataController> _playerDataController;
    Service<ITimeController> _timeController;

    std::unique_ptr<PlayerProfileRepository> _playerProfileRepository;
    std::unique_ptr<ScoreRepository> _scoreRepository;
    std::unique_ptr<LeaderboardRepository> _leaderboardRepository;
    std::vector<RankedScore> _sortedPrevMonthLeaderboardData;

    DateTime _launchTimeUtc;
    DateTime _nextMonthDate;
    TimerBehaviour* _monthlyTimer = nullptr;
    RoutineHandle _dbOfflineTimer;
    int _levelCounter = 0;
    bool _isStarted = false;
    bool _isDatabaseReady = false;
    bool _haveServerTime = false;
    bool _initNewMonthRunning = false;
};

}  // namespace qv::online
