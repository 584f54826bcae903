/*
 * Signs in the installation's account, renews its token and keeps the server's time. SignInAsync()
 * logs in, registers if the server does not know the account, and takes both _jwt and
 * _launchTimeUtc from the answer, in that order before any queued write is replayed. Once the
 * client is initialized, ServerClock() raises OnServerTimeChanged every second or so;
 * OnServerTick() hears it and starts KeepUpAsync(), which renews an expired token and now and then
 * replays the queue. _isAuthRunning and _isSyncRunning keep these waiting routines from
 * overlapping.
 */
#include "core/events/app_events.h"
#include "core/localization/i_localization_controller.h"
#include "core/online/i_net_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/i_time_controller.h"
#include "core/time/time_util.h"
#include "core/util/secure_random.h"
#include "engine/base/log.h"
#include "online/analytics/analytics_texts.h"
#include "online/api/api_service_component.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/secure_storage.h"
#include "ui/localization/terms.h"

namespace qv::online {

namespace {

constexpr std::string_view kSecureServiceName = "ApiServiceComponent";
constexpr int kSignInAttempts = 3;
constexpr int kReplayPeriodSeconds = 30;

std::optional<CredentialsModel> StoredCredentials() {
    const auto account = Platform::Current().Get<SecureStorage>().Load(kSecureServiceName);
    // An account with either half missing counts as none, so the sign-in generates a new pair.
    if (!account || account->username.empty() || account->password.empty()) return std::nullopt;
    return CredentialsModel{account->username, account->password};
}

bool StoreCredentials(const CredentialsModel& credentials) {
    return Platform::Current().Get<SecureStorage>().Save(kSecureServiceName,
                                                         {credentials.username, credentials.password});
}

std::string PlatformName() {
    switch (Platform::Current().GetDevice().Kind()) {
        case PlatformKind::Android:
            return "Android";
        case PlatformKind::Ios:
            return "IPhonePlayer";
        default:
            return "Linux";
    }
}

std::string LanguageName() {
    const auto* localization = Services::Get<ILocalizationController>();
    // The device's language stands in when the localization service is not there.
    return AnalyticsText(localization ? localization->Language() : Terms::DeviceLanguage());
}

}  // namespace

bool ApiServiceComponent::SignInAttempt::IsUserNotFound() const {
    const std::optional<ApiException>& error = response.exception;
    // Both the code and the text must match. A bare 404, say from a wrong address, must not lead
    // to a new account being registered.
    return error && error->statusCode == 404 && error->message == "USER_NOT_FOUND";
}

void ApiServiceComponent::MoveCredentialsToSecureStorage() {
    if (!_data->username && !_data->password) return;
    const CredentialsModel old{_data->username.value_or(""), _data->password.value_or("")};
    // If the secure storage does not take the account, the old fields stay in the file and the
    // next start tries again. An incomplete account is not worth storing and is just removed.
    if (!old.username.empty() && !old.password.empty() && !StoreCredentials(old)) return;
    _data->username.reset();
    _data->password.reset();
    _data.Save();
}

// Runs once a run. Nothing that refreshes the token can run meanwhile: all that waits for the initialisation.
Routine ApiServiceComponent::SignInAsync() {
    // A generated pair is not stored yet. If registration fails, the next start generates another.
    const CredentialsModel credentials = StoredCredentials().value_or(CredentialsModel::Generate());
    SignInAttempt attempt = co_await LoginAsync(credentials);
    if (attempt.IsUserNotFound()) {
        attempt = co_await RegisterAsync(credentials);
        if (attempt.IsSuccess()) {
            StoreCredentials(credentials);
            // Cached results and unsent writes on disk date from before this new account, so they
            // must not be shown or sent under it.
            co_await ClearCacheAsync();
        }
    }
    if (!attempt.IsSuccess()) co_return;

    // With a stamp of 12:00:00 on a request sent 10 seconds after start-up, the launch time
    // becomes 11:59:49. ServerTime() at second 10 then gives 11:59:59, the intended second behind.
    const AuthResponse& answer = *attempt.response.success;
    _jwt = answer.data;
    // A second behind, so that the month does not end here before it has ended on the server.
    _launchTimeUtc = TimeUtil::CutMilliseconds(answer.FromTimestamp().AddSeconds(-(attempt.sentAt + 1)));

    // The replay needs the token and the launch time set above, as IsJwtValid() compares the two.
    if (!_cachedRequests.IsEmpty()) co_await TryCompleteCachedRequests();
    // If writes are still queued after the replay, the client stays uninitialized.
    if (_cachedRequests.IsEmpty()) SetInitialized();
}

Task<ApiServiceComponent::SignInAttempt> ApiServiceComponent::LoginAsync(CredentialsModel credentials) {
    for (int count = 1;; ++count) {
        SignInAttempt attempt = co_await AttemptAsync(paths::kLogin, JsonWrapper::ToJson(credentials));
        // An unknown user ends the loop at once, since trying again cannot help and SignInAsync()
        // registers instead.
        if (attempt.IsSuccess() || attempt.IsUserNotFound() || count == kSignInAttempts) co_return attempt;
        // The waits grow: 30 seconds after the first attempt and 60 after the second. The third
        // returns its result, good or bad.
        co_await WaitSeconds(count * kRetryStepSeconds);
    }
}

Task<ApiServiceComponent::SignInAttempt> ApiServiceComponent::RegisterAsync(CredentialsModel credentials) {
    // Reading the score any sooner would make a new player's record before the remote starting coins are
    // known.
    co_await WaitUntil([this] { return !_playerDataController || _playerDataController->IsInitialized(); });
    for (int count = 1;; ++count) {
        // The body is built anew for each attempt, so a repeat carries a fresh nickname and the
        // score of that moment.
        SignInAttempt attempt =
            co_await AttemptAsync(paths::kRegister, JsonWrapper::ToJson(Registration(credentials)));
        if (attempt.IsSuccess() || count == kSignInAttempts) co_return attempt;
        co_await WaitSeconds(count * kRetryStepSeconds);
    }
}

Task<ApiServiceComponent::SignInAttempt> ApiServiceComponent::AttemptAsync(std::string_view path,
                                                                           std::string json) {
    SignInAttempt attempt{.sentAt = _timeController->RealTimeSinceStartup()};
    // No token goes along, because these are the calls that obtain one.
    attempt.response =
        co_await ApiRequestAsync<AuthResponse>(std::nullopt, {Method::POST, Endpoint(path), json});
    co_return attempt;
}

AuthRegisterDto ApiServiceComponent::Registration(const CredentialsModel& credentials) const {
    return {.login = credentials.username,
            .password = credentials.password,
            .nickname = "Player-" + SecureRandom::GenerateKey(8),
            .platform = PlatformName(),
            .language = LanguageName(),
            .score = _playerDataController ? _playerDataController->PlayerData().happiness : 0};
}

Routine ApiServiceComponent::RefreshJwtTokenAsync() {
    // The flag is held across the wait below, so a second caller leaves instead of logging in
    // twice.
    if (!_isInitialized || _isAuthRunning) co_return;
    const std::optional<CredentialsModel> credentials = StoredCredentials();
    // Unlike the sign-in, a refresh does not generate an account; with none stored it does
    // nothing.
    if (!credentials) co_return;
    _isAuthRunning = true;
    const SignInAttempt attempt = co_await AttemptAsync(paths::kLogin, JsonWrapper::ToJson(*credentials));
    // Tests the response rather than the attempt, because the time stamp is not needed here: the
    // clock keeps its launch time. On failure the old token stays, and a later tick tries again.
    if (attempt.response.IsSuccess()) _jwt = attempt.response.success->data;
    _isAuthRunning = false;
}

bool ApiServiceComponent::IsJwtValid() const {
    // Measured on the server's clock, so a wrong date on the device does not matter. At the exact
    // moment of expiry the token is already invalid.
    return _jwt && ServerTime() < _jwt->ExpiredAtUtc();
}

DateTime ApiServiceComponent::ServerTime() const {
    return _launchTimeUtc.AddSeconds(_timeController->RealTimeSinceStartup());
}

void ApiServiceComponent::RunServerClock() {
    // Stopping the previous routine first keeps two clocks from ticking side by side when the app
    // becomes active again.
    _serverClock.Stop();
    _serverClock = StartRoutine(ServerClock());
}

Routine ApiServiceComponent::ServerClock() {
    for (;;) {
        co_await WaitSeconds(1);
        // The token's upkeep hangs on this clock, so a listener's error must not stop it.
        log::Catching("ApiServiceComponent.OnServerTimeChanged",
                      [this] { OnServerTimeChanged.Invoke(ServerTime()); });
    }
}

void ApiServiceComponent::OnAppStatusChanged(const AppStatusEvent& event) {
    // Before initialization there is no clock to pause; the action added in OnInit() starts it.
    if (_isInitialized) event.isActive ? RunServerClock() : _serverClock.Stop();
}

void ApiServiceComponent::AddListeners() {
    OnServerTimeChanged.Add(this, &ApiServiceComponent::OnServerTick);
}

void ApiServiceComponent::RemoveListeners() {
    OnServerTimeChanged.Remove(this, &ApiServiceComponent::OnServerTick);
}

void ApiServiceComponent::OnServerTick() {
    // Ticks keep coming while a login or a replay waits for its answer, and these tests stop them
    // from starting another.
    if (!_isAuthRunning && !_isSyncRunning && _netManager->IsNetworkEnable()) StartRoutine(KeepUpAsync());
}

Routine ApiServiceComponent::KeepUpAsync() {
    if (!IsJwtValid()) co_await RefreshJwtTokenAsync();
    // The fraction is cut off, so an uptime of 60.9 counts as 60 and starts a replay, while 61.2
    // counts as 61 and does not.
    const auto uptime = static_cast<std::int64_t>(_timeController->RealTimeSinceStartup());
    if (!_cachedRequests.IsEmpty() && uptime % kReplayPeriodSeconds == 0)
        co_await TryCompleteCachedRequests();
}

}  // namespace qv::online
