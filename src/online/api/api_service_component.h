#pragma once

#include <list>

#include "core/bootstrap/bootstrap_item.h"
#include "core/online/i_api_service.h"
#include "core/records/storage_data_provider.h"
#include "online/api/api_config.h"
#include "online/api/leaderboard_results_cache.h"
#include "online/api/uncompleted_requests.h"

namespace qv {
class IAnalyticsManager;
class IDialogFactory;
class IEventDispatcher;
class INetManager;
class IPlayerDataController;
class ITimeController;
struct AppStatusEvent;
}  // namespace qv

namespace qv::online {

// The game server's client; docs/game-server-client.md tells how it behaves. Start-up never waits for it.
class ApiServiceComponent final : public BootstrapItem<ApiServiceComponent, IApiService> {
public:
    struct Data {
        static constexpr std::string_view kKey = "modules.api.controller.ApiServiceComponent+Data";

        EnvType env = EnvType::None;  // the environment that the queue and the cache belong to
        std::string nickname;         // as last confirmed by the server

        // Earlier versions kept the account here. It is moved to the secure storage.
        std::optional<std::string> username;
        std::optional<std::string> password;

        void Fields(Archive& archive);
    };

    ApiServiceComponent();

    bool IsInitialized() const override { return _isInitialized; }
    bool IsAvailableNow() override;
    DateTime GetServerTimeUtc() const override;
    void DoOnInitialized(Action action) override;
    void UpdatePlayer(int coins, int score) override;
    void UpdateNickname(const std::string& nickname) override;
    Task<std::optional<LeaderboardDTO>> FetchAllTimeLeaderboardAsync() override;
    Task<std::optional<LeaderboardDTO>> FetchMonthlyLeaderboardAsync() override;
    Task<std::optional<LeaderboardMemberResultsDTO>> FetchLeaderboardResultsAsync() override;
    void CompleteLeaderboardResultAsync(int resultId) override;
    void ShowServerUnavailableDialog(Action onHideComplete) override;

    ApiSetupModel setup;

private:
    static constexpr int kTimeoutSeconds = 15;

    // Sign-in and the replay both wait a growing multiple of this between their attempts.
    static constexpr int kRetryStepSeconds = 30;

    // --- Starting, and the operations: api_service_component.cpp

    void OnInit(IBootstrapController& controller) override;
    void OnInitializationCompleted() override;
    void OnDestroy() override;
    Routine TryInitializeAsync();
    void OnNetworkStateChanged(bool isEnable);
    void SetInitialized();
    Routine CheckEnvAsync();
    Routine ClearCacheAsync();

    Routine UpdatePlayerRequestAsync(int coins, int score);
    Routine UpdateNicknameRequestAsync(std::string nickname);
    Routine LeaderboardCompleteResultRequestAsync(int resultId);
    Task<std::optional<LeaderboardDTO>> LeaderboardRequestAsync(std::string_view path);
    Routine TryGetAndSendNicknameAsync();
    void SetNickname(const std::string& nickname);

    EnvType Environment() const;
    const ApiConfig* Config() const;
    std::string Endpoint(std::string_view path) const;

    template <class T>
    static Task<ApiResponse<T>> ApiRequestAsync(const std::optional<JwtModel>& jwt,
                                                const ApiRequestArgs& args) {
        return ApiRequest(args).SetTimeout(kTimeoutSeconds).RunAsync<T>(jwt);
    }

    // --- The account, the token and the server clock: api_service_component_auth.cpp

    struct SignInAttempt {
        ApiResponse<AuthResponse> response;
        double sentAt = 0;  // real seconds since start-up

        // The server clock is set by the answer's time stamp, so one without it is of no use.
        bool IsSuccess() const { return response.IsSuccess() && response.success->timestamp > 0; }
        bool IsUserNotFound() const;
    };

    Routine SignInAsync();
    Task<SignInAttempt> LoginAsync(CredentialsModel credentials);
    Task<SignInAttempt> RegisterAsync(CredentialsModel credentials);
    Task<SignInAttempt> AttemptAsync(std::string_view path, std::string json);
    AuthRegisterDto Registration(const CredentialsModel& credentials) const;
    Routine RefreshJwtTokenAsync();
    bool IsJwtValid() const;
    void MoveCredentialsToSecureStorage();

    DateTime ServerTime() const;
    void RunServerClock();
    Routine ServerClock();
    void OnAppStatusChanged(const AppStatusEvent& event);
    void AddListeners() override;
    void RemoveListeners() override;
    void OnServerTick();
    Routine KeepUpAsync();

    // --- The writes that must not be lost: api_service_component_queue.cpp

    Task<bool> SendOrQueueAsync(std::string_view path, std::string json);
    Routine TryCompleteCachedRequests();
    Routine ReplayPass(bool isLast);
    void ScheduleCallback(std::string_view name);

    Service<IAnalyticsManager> _analyticsManager;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<INetManager> _netManager;
    Service<IPlayerDataController> _playerDataController;
    Service<ITimeController> _timeController;

    StorageDataProvider<Data> _data;
    UncompletedRequestsCache _cachedRequests;
    LeaderboardResultsCache _resultsCache;
    std::list<ApiRequestArgs> _writesInFlight;
    std::vector<Action> _onInitialized;
    std::optional<JwtModel> _jwt;
    DateTime _launchTimeUtc;  // the server's time at start-up
    RoutineHandle _serverClock;
    bool _isInitialized = false;
    bool _isAuthRunning = false;
    bool _isSyncRunning = false;
};

}  // namespace qv::online
