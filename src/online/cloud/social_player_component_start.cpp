/*
 * Takes the player from a finished level or a direct call to a loaded set of cloud records, once
 * per component. Control runs from TryInit, through a possible wait for the network, to InitAsync,
 * which runs InitSteps and turns an exception into a logged warning. The server time has to come
 * first, since the current board and the new score records are dated by it. The profile, the score
 * and two boards then load side by side. Listeners, the monthly timer and OnInitialized follow
 * only when all of these loads have succeeded.
 */
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/leaderboard/leaderboards_config.h"
#include "core/online/i_analytics_manager.h"
#include "core/online/i_net_manager.h"
#include "core/time/actual_timer_component.h"
#include "core/time/i_time_controller.h"
#include "core/time/time_util.h"
#include "core/util/secure_random.h"
#include "core/util/wtf_exception.h"
#include "engine/base/log.h"
#include "online/cloud/social_player_component.h"
#include "online/net/server_address.h"
#include "platform/http/http_client.h"

namespace qv::online {

namespace {

// After this day of the month, a short board is no longer filled from the month before.
constexpr int kLastDayWithPreviousBoard = 7;

}  // namespace

void SocialPlayerComponent::OnLevelFinished(const LevelCompleteEvent& event) {
    // With levelRequired at 20, a totalLevel of 18 gives 19 and returns, while 19 gives 20 and
    // starts. Widening to 64 bits keeps the + 1 from overflowing.
    if (std::int64_t{event.result.totalLevel} + 1 < Config<LeaderboardsConfig>().Settings().levelRequired)
        return;
    _eventDispatcher->RemoveListener(events::kGameLevelFinishBegin, this,
                                     &SocialPlayerComponent::OnLevelFinished);
    TryInit();
}

void SocialPlayerComponent::TryInit() {
    // The flag is set before any work, so a second call returns here even while the first still
    // waits for the network.
    if (std::exchange(_isStarted, true)) return;
    Platform::Current().Get<RealtimeDatabase>().SetPersistenceEnabled(true);
    if (_netManager->IsNetworkEnable()) {
        StartRoutine(InitAsync());
    } else {
        _netManager->OnNetworkStateChanged.Add(this, &SocialPlayerComponent::OnNetworkStateChanged);
    }
}

void SocialPlayerComponent::OnNetworkStateChanged(bool isEnable) {
    if (!isEnable) return;
    // Removed before the start, so that later network changes can't run InitAsync again.
    _netManager->OnNetworkStateChanged.Remove(this, &SocialPlayerComponent::OnNetworkStateChanged);
    StartRoutine(InitAsync());
}

Routine SocialPlayerComponent::InitAsync() {
    try {
        co_await InitSteps();
    } catch (const std::exception& error) {
        log::Warning("SocialPlayerComponent | {}", error.what());
        // A throw outside WhenAll ends here, such as a failed time request. A load that fails
        // inside WhenAll doesn't: it leaves _isDatabaseReady false but _haveServerTime true.
        _isDatabaseReady = _haveServerTime = false;
        MonthlyTimer().Drop();
    }
    // Reached after success, failure and an early return alike, because InitSteps begins by
    // putting the database online.
    GoOfflineSoon();
}

Routine SocialPlayerComponent::InitSteps() {
    Platform::Current().Get<RealtimeDatabase>().GoOnline();
    if (!_cloudAuth || !_cloudAuth->SingedIn()) co_return;
    co_await InitServerTime();
    if (!_haveServerTime) co_return;

    // The steps below work on these repositories, so all three must exist before the first step is
    // made.
    _playerProfileRepository = std::make_unique<PlayerProfileRepository>(*_cloudAuth);
    _scoreRepository = std::make_unique<ScoreRepository>(*_cloudAuth);
    _leaderboardRepository = std::make_unique<LeaderboardRepository>(*_cloudAuth, _launchTimeUtc);
    std::vector<Routine> steps;
    steps.push_back(InitPlayerProfile());
    steps.push_back(InitScore());
    steps.push_back(InitLeaderboard(_leaderboardRepository.get(), GetServerTimeUtcToSeconds()));
    steps.push_back(InitPrevMonthLeaderboard());
    _isDatabaseReady = co_await WhenAll(std::move(steps));
    if (!_isDatabaseReady) co_return;

    // Added only after every load has succeeded, so these handlers don't run on half-loaded
    // records.
    _eventDispatcher->AddListener(events::kUiDialogShow, this, &SocialPlayerComponent::OnDialogWillShow);
    _eventDispatcher->AddListener(events::kAppStatusChanged, this,
                                  &SocialPlayerComponent::OnAppStatusChanged);
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this,
                                  &SocialPlayerComponent::OnLevelComplete);
    StartMonthlyTimer();
    // A record that was already stored keeps its old score through the loads, so the current
    // Happiness is passed on here, before OnInitialized is raised.
    UpdateScore(Happiness());
    OnInitialized.Invoke();
}

Routine SocialPlayerComponent::InitServerTime() {
    if (UseDebugTime()) {
        // Below 1 means that no debug time is stored yet, and the launch time becomes the first
        // one.
        if (_data->debugTimeUtc < 1) SetDebugTime(TimeUtil::ToUniversalTime(_timeController->LaunchTime()));
        co_return SetLaunchTime(TimeUtil::ToDateTimeUtc(_data->debugTimeUtc));
    }
    const HttpRequest request{.method = "HEAD", .url = ServerAddress(dateUrl)};
    const HttpResponse response = co_await Platform::Current().GetHttp().Fetch(request);
    if (response.error != HttpError::None) throw std::runtime_error(response.errorMessage);
    const std::optional<std::int64_t> date = response.Date();
    // The date is moved back by the time since start-up: 10:05:00, read 40 seconds after the
    // start, gives a launch time of 10:04:20. Without a success status or a date nothing is set,
    // and InitSteps ends without a warning.
    if (response.IsSuccess() && date) SetLaunchTime(TimeUtil::ToDateTimeUtc(*date) - SinceStartUp());
}

void SocialPlayerComponent::SetLaunchTime(DateTime launchTimeUtc) {
    _launchTimeUtc = launchTimeUtc;
    _nextMonthDate = TimeUtil::ToNextMonthDateUtc(launchTimeUtc);
    _haveServerTime = true;
}

Routine SocialPlayerComponent::InitPlayerProfile() {
    try {
        co_await _playerProfileRepository->Fetch();
    } catch (const std::exception&) {
        throw WTFException(std::current_exception(), "InitPlayerProfile | ERROR");
    }
    const PlayerProfile* known = _playerProfileRepository->UserData();
    // A player with no stored profile gets a generated name, which goes to analytics before it is
    // stored.
    const PlayerProfile profile = known ? *known : PlayerProfile{"Player-" + SecureRandom::GenerateKey(8)};
    if (_analyticsManager) _analyticsManager->SendLeaderboardUsername(profile.name);
    if (!known) co_await _playerProfileRepository->Add(profile);
}

Routine SocialPlayerComponent::InitScore() {
    co_await _scoreRepository->Fetch();
    // A stored score is left alone; only a missing one is created from Happiness.
    if (_scoreRepository->UserData()) co_return;
    co_await _scoreRepository->Add({Happiness(), GetServerTimeUtcToSeconds()});
}

Routine SocialPlayerComponent::InitLeaderboard(LeaderboardRepository* board, std::int64_t updateTimeUtc) {
    co_await board->Fetch();
    if (board->UserData()) co_return;
    // Both scores start equal: with Happiness at 120, the difference between them is 0 for a new
    // entry.
    co_await board->Add(
        {.score = Happiness(), .startMonthWithScore = Happiness(), .updateTimeUtc = updateTimeUtc});
}

Routine SocialPlayerComponent::InitPrevMonthLeaderboard() {
    // Day 7 still loads the month before; day 8 doesn't, and the kept list stays as it was.
    if (_launchTimeUtc.Day() > kLastDayWithPreviousBoard) co_return;
    LeaderboardRepository board(*_cloudAuth, TimeUtil::ToPrevMonthDateUtc(_launchTimeUtc));
    // A failed fetch makes this step fail, and through WhenAll the whole start.
    co_await board.Fetch();
    KeepPreviousBest(board);
}

void SocialPlayerComponent::KeepPreviousBest(const LeaderboardRepository& board) {
    _sortedPrevMonthLeaderboardData = Rank(board.Data());
    // Cutting after the ranking drops entries from the end of the ranked list. The minimum keeps a
    // short month from being padded up to kBoardSize.
    _sortedPrevMonthLeaderboardData.resize(std::min(board.Data().size(), kBoardSize));
}

}  // namespace qv::online
