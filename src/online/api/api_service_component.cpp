/*
 * Starts the game server's client and carries out what other services ask of it.
 * TryInitializeAsync() clears files left from another environment, loads the queue of unsent
 * writes and signs in, at once or when the network first appears. Until SetInitialized() runs,
 * reads return nothing and no new player, nickname or result write is sent. After that, reads and
 * player updates are simply given up on failure, while nickname and result writes go through
 * SendOrQueueAsync(), which queues them for a later replay.
 */
#include "online/api/api_service_component.h"

#include "core/bootstrap/global.h"
#include "core/config/base_config.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/online/i_net_manager.h"
#include "engine/base/log.h"
#include "online/net/server_address.h"

namespace qv::online {

namespace {

constexpr int kLeaderboardRows = 50;

}  // namespace

void ApiServiceComponent::Data::Fields(Archive& archive) {
    archive.Field("env", env);
    archive.Field("nickname", nickname);
    // Reading always looks for the old account fields, but writing skips the empty ones, so they
    // vanish from the file once the account has been moved.
    if (archive.IsReading() || username) archive.Field("username", username);
    if (archive.IsReading() || password) archive.Field("password", password);
}

ApiServiceComponent::ApiServiceComponent() : setup(LoadConfigFile<ApiSetupModel>("api")) {}

// This early, so that they come before the actions of every other service.
void ApiServiceComponent::OnInit(IBootstrapController&) {
    DoOnInitialized([this] { RunServerClock(); });
    DoOnInitialized([this] { StartRoutine(TryGetAndSendNicknameAsync()); });
}

void ApiServiceComponent::OnInitializationCompleted() {
    _eventDispatcher->AddListener(events::kAppStatusChanged, this, &ApiServiceComponent::OnAppStatusChanged);
    StartRoutine(TryInitializeAsync());
    SetReady();
}

// A write that is cut short has failed like any other. If the server did hear it, hearing it twice is
// harmless.
void ApiServiceComponent::OnDestroy() {
    BootstrapItem::OnDestroy();
    // SendOrQueueAsync() takes a write off this list as soon as its answer arrives, so what
    // remains here has had no answer yet.
    for (const ApiRequestArgs& args : _writesInFlight) _cachedRequests.AddAsync(args);
}

Routine ApiServiceComponent::TryInitializeAsync() {
    // Without an enabled configuration for this environment nothing starts, which is also why
    // Endpoint() can rely on Config() later.
    if (!Config() || !Config()->settings.isEnable) co_return;
    MoveCredentialsToSecureStorage();
    // Has to come before the queue is loaded, or requests saved for another environment would be
    // replayed to this one.
    co_await CheckEnvAsync();
    co_await _cachedRequests.LoadAsync();
    if (_netManager->IsNetworkEnable()) {
        co_await SignInAsync();
    } else {
        _netManager->OnNetworkStateChanged.Add(this, &ApiServiceComponent::OnNetworkStateChanged);
    }
}

void ApiServiceComponent::OnNetworkStateChanged(bool isEnable) {
    if (!isEnable) return;
    // Only the first connection matters. Left in place, the listener would start another sign-in
    // each time the network came back.
    _netManager->OnNetworkStateChanged.Remove(this, &ApiServiceComponent::OnNetworkStateChanged);
    StartRoutine(SignInAsync());
}

void ApiServiceComponent::SetInitialized() {
    // Set before the actions run, because the requests they make test this flag, and an action
    // that calls DoOnInitialized() must be run at once rather than queued.
    _isInitialized = true;
    // The list is moved out first, so each action runs once and the member is already empty while
    // they run.
    for (const Action& action : std::exchange(_onInitialized, {})) {
        log::Catching("ApiServiceComponent.OnInitialized", [&action] { Call(action); });
    }
}

Routine ApiServiceComponent::CheckEnvAsync() {
    // On a first run the stored value is None, which differs from Prod, so the files are cleared
    // and Prod is saved. The next start finds them equal and leaves here.
    if (_data->env == Environment()) co_return;
    // The files go first, or a quit in between would leave them to the wrong environment.
    co_await ClearCacheAsync();
    _data->env = Environment();
    _data.Save();
}

Routine ApiServiceComponent::ClearCacheAsync() {
    co_await _resultsCache.ClearAsync();
    co_await _cachedRequests.DeleteFileAsync();
}

bool ApiServiceComponent::IsAvailableNow() {
    // One unsent write is enough to make the service unavailable, even with a network and a valid
    // token.
    return _isInitialized && _cachedRequests.IsEmpty() && _netManager->IsNetworkEnable() && IsJwtValid();
}

DateTime ApiServiceComponent::GetServerTimeUtc() const {
    return _isInitialized ? ServerTime() : DateTime::MinValue();
}

void ApiServiceComponent::DoOnInitialized(Action action) {
    // Actions added before the sign-in is done keep their order; later ones run inside this call.
    _isInitialized ? Call(action) : _onInitialized.push_back(std::move(action));
}

void ApiServiceComponent::UpdatePlayer(int coins, int score) {
    if (_isInitialized) StartRoutine(UpdatePlayerRequestAsync(coins, score));
}

Routine ApiServiceComponent::UpdatePlayerRequestAsync(int coins, int score) {
    const std::string json = JsonWrapper::ToJson(PlayerDTO{.coins = coins, .score = score});
    // The outcome is not looked at and nothing is queued, so a failed update is lost until the
    // next call brings newer totals.
    co_await ApiRequestAsync<SuccessResponse>(_jwt, {Method::PATCH, Endpoint(paths::kUpdatePlayer), json});
}

void ApiServiceComponent::UpdateNickname(const std::string& nickname) {
    if (_isInitialized) StartRoutine(UpdateNicknameRequestAsync(nickname));
}

// The name is taken by value, because the routine goes on after the caller's string may be gone.
Routine ApiServiceComponent::UpdateNicknameRequestAsync(std::string nickname) {
    const std::string json = JsonWrapper::ToJson(UpdateProfileNicknameDTO{nickname});
    // A write that was only queued gives false, so the stored name stays the last one the server
    // confirmed.
    if (co_await SendOrQueueAsync(paths::kUpdateNickname, json)) SetNickname(nickname);
}

Routine ApiServiceComponent::TryGetAndSendNicknameAsync() {
    if (!_data->nickname.empty()) co_return;
    const auto response =
        co_await ApiRequestAsync<PlayerResponse>(_jwt, {Method::GET, Endpoint(paths::kPlayer)});
    // The data needs no check of its own: an answer without it is incomplete and does not count as
    // a success.
    if (response.IsSuccess()) SetNickname(response.success->data->nickname);
}

void ApiServiceComponent::SetNickname(const std::string& nickname) {
    _data->nickname = nickname;
    _data.Save();
    if (_analyticsManager) _analyticsManager->SendLeaderboardUsername(nickname);
}

Task<std::optional<LeaderboardDTO>> ApiServiceComponent::FetchAllTimeLeaderboardAsync() {
    return LeaderboardRequestAsync(paths::kGlobalLeaderboard);
}

Task<std::optional<LeaderboardDTO>> ApiServiceComponent::FetchMonthlyLeaderboardAsync() {
    return LeaderboardRequestAsync(paths::kMonthlyLeaderboard);
}

Task<std::optional<LeaderboardDTO>> ApiServiceComponent::LeaderboardRequestAsync(std::string_view path) {
    if (!_isInitialized) co_return std::nullopt;
    // The query goes in before the address is joined on, giving a path such as
    // leaderboard/global?count=50.
    const std::string endpoint = Endpoint(fmt::format("{}?count={}", path, kLeaderboardRows));
    auto response = co_await ApiRequestAsync<LeaderboardResponse>(_jwt, {Method::GET, endpoint});
    co_return response.IsSuccess() ? std::move(response.success->data) : std::nullopt;
}

Task<std::optional<LeaderboardMemberResultsDTO>> ApiServiceComponent::FetchLeaderboardResultsAsync() {
    if (!_isInitialized) co_return std::nullopt;
    // The cache is asked first, by the server's time rather than the device's, and a hit saves the
    // request.
    if (auto cached = co_await _resultsCache.ReadAsync(ServerTime())) co_return cached;
    auto response =
        co_await ApiRequestAsync<LeaderboardResultsResponse>(_jwt, {Method::GET, Endpoint(paths::kResults)});
    if (!response.IsSuccess()) co_return std::nullopt;
    // The whole envelope is handed over, so the cache also gets the server's time stamp.
    co_return co_await _resultsCache.StoreAsync(std::move(*response.success));
}

void ApiServiceComponent::CompleteLeaderboardResultAsync(int resultId) {
    StartRoutine(_resultsCache.SetCollectedAsync(resultId));
    if (_isInitialized) StartRoutine(LeaderboardCompleteResultRequestAsync(resultId));
}

Routine ApiServiceComponent::LeaderboardCompleteResultRequestAsync(int resultId) {
    // The result can be ignored, since a failed write is already in the queue by the time this
    // returns.
    co_await SendOrQueueAsync(paths::kCompleteResult,
                              JsonWrapper::ToJson(LeaderboardCompleteResultDTO{resultId}));
}

void ApiServiceComponent::ShowServerUnavailableDialog(Action onHideComplete) {
    auto* dialog = _dialogFactory ? _dialogFactory->GetDialog<IServerUnavailableDialog>() : nullptr;
    // Without a dialog the callback still runs, so a caller that waits for the dialog to close is
    // not left hanging.
    if (!dialog) return Call(onHideComplete);
    dialog->OnHideComplete.Add(this, std::move(onHideComplete));
    dialog->Show();
}

EnvType ApiServiceComponent::Environment() const {
    // The environment in the file counts only in test mode; otherwise it is Prod whatever the file
    // says.
    return Global::IsTestMode() ? setup.env : EnvType::Prod;
}

const ApiConfig* ApiServiceComponent::Config() const {
    // The first entry for the environment wins if there are several. The pointer leads into
    // setup.configs, so it holds only while that vector is unchanged.
    const auto found = std::ranges::find(setup.configs, Environment(), &ApiConfig::envType);
    return found == setup.configs.end() ? nullptr : &*found;
}

std::string ApiServiceComponent::Endpoint(std::string_view path) const {
    return fmt::format("{}/{}", ServerAddress(Config()->settings.apiUrl), path);
}

}  // namespace qv::online
