/*
 * Joins the player's progress to the cloud records: it pushes scores and nicknames, builds the
 * boards, moves to a new board when the month turns, and puts the database online for short
 * spells. Work on the records waits for IsInitialized, which needs a signed-in user, the database
 * and the server's time. The month and the update times rest on one clock, _launchTimeUtc plus the
 * time since start-up. While OpenNewMonth runs, _initNewMonthRunning holds back score updates and
 * a second opening. Failures in background routines end as logged warnings.
 */
#include "online/cloud/social_player_component.h"

#include "core/bootstrap/global.h"
#include "core/debug/i_debug_controller.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/features/leaderboard/leaderboard_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/actual_timer_component.h"
#include "core/time/i_time_controller.h"
#include "core/time/time_util.h"
#include "engine/base/log.h"
#include "platform/platform.h"

namespace qv::online {

namespace {

constexpr double kOnlineSeconds = 5;
constexpr double kSyncSeconds = 2;
constexpr int kLevelsBetweenSyncs = 5;

void Warn(const std::exception& error) {
    log::Warning("SocialPlayerComponent | {}", error.what());
}

}  // namespace

SocialPlayerComponent& SocialPlayerComponent::Inject(ICloudAuth& auth) {
    _cloudAuth = &auth;
    return *this;
}

SocialPlayerComponent& SocialPlayerComponent::DoOnInitialized(Action action) {
    OnInitialized.Add(std::move(action));
    return *this;
}

bool SocialPlayerComponent::IsInitialized() const {
    // The pointer is tested first because Inject may not have been called yet.
    return _cloudAuth && _cloudAuth->SingedIn() && _isDatabaseReady && _haveServerTime;
}

TimeSpan SocialPlayerComponent::SinceStartUp() const {
    return TimeSpan::FromSeconds(_timeController->RealTimeSinceStartup());
}

DateTime SocialPlayerComponent::GetServerTimeUtc() const {
    // A launch at 12:00:00 and 90 seconds of running give 12:01:30. Moving _launchTimeUtc
    // therefore shifts the whole clock, which the debug commands make use of.
    return _launchTimeUtc + SinceStartUp();
}

std::int64_t SocialPlayerComponent::GetServerTimeUtcToSeconds() const {
    return TimeUtil::UtcToSeconds(GetServerTimeUtc());
}

int SocialPlayerComponent::Happiness() const {
    return _playerDataController->PlayerData().happiness;
}

std::string SocialPlayerComponent::PlayerId() const {
    return _cloudAuth->User() ? _cloudAuth->User()->Key() : "";
}

void SocialPlayerComponent::UpdateScore(int value) {
    // While a month is being opened, _leaderboardRepository is still the old month's, so a score
    // is dropped rather than written there.
    if (!IsInitialized() || _initNewMonthRunning) return;
    const std::int64_t now = GetServerTimeUtcToSeconds();
    // The setters change the local records at once and only the pushes run on. Either push can
    // fail without stopping the other.
    RunInBackground(_scoreRepository->SetScore(value).SetUpdateTimeUtc(now).Push());
    RunInBackground(_leaderboardRepository->SetScore(value).SetUpdateTimeUtc(now).Push());
}

// --- The boards

Task<SocialPlayerComponent::Board> SocialPlayerComponent::FetchMonthlyLeaderboardAsync() {
    if (!IsInitialized()) co_return Board{};
    GoOnline();
    // Leaves time for changes to arrive, so that the fetch can merge them. The 2 s fit within the
    // 5 s for which GoOnline keeps the connection.
    co_await WaitRealSeconds(kSyncSeconds);
    // The result is not looked at: after a failed fetch the board is built from the records
    // already held.
    co_await FetchRepositories();
    const Profiles& profiles = _playerProfileRepository->Data();
    Board board = MakeBoard(Rank(_leaderboardRepository->Data()), profiles, PlayerId());
    PadBoard(board, _sortedPrevMonthLeaderboardData, profiles, PlayerId());
    co_return board;
}

Task<SocialPlayerComponent::Board> SocialPlayerComponent::FetchAllTimeLeaderboardAsync() {
    if (!IsInitialized()) co_return Board{};
    co_await FetchRepositories();
    co_return MakeBoard(Rank(_scoreRepository->Data()), _playerProfileRepository->Data(), PlayerId());
}

Task<bool> SocialPlayerComponent::FetchRepositories() {
    std::vector<Routine> fetches;
    fetches.push_back(_playerProfileRepository->Fetch());
    fetches.push_back(_scoreRepository->Fetch());
    fetches.push_back(_leaderboardRepository->Fetch());
    return WhenAll(std::move(fetches));
}

void SocialPlayerComponent::SetLastMonthLeaderboardCollected() {
    _data->isJulyRewardCollected = true;
    _data.Save();
}

// --- The month

TimerBehaviour& SocialPlayerComponent::MonthlyTimer() {
    // Made on first use and then kept, so the handlers are added once however often the timer is
    // dropped and run.
    if (!_monthlyTimer) {
        _monthlyTimer = &GetNode().Add<ActualTimerComponent>();
        _monthlyTimer->OnTic.Add(this, [this](TimeSpan left) { OnMonthlyTimerChanged.Invoke(left); });
        _monthlyTimer->OnFinished.Add(this, &SocialPlayerComponent::StartMonthlyTimer);
    }
    return *_monthlyTimer;
}

void SocialPlayerComponent::StartMonthlyTimer() {
    if (!IsInitialized() || _initNewMonthRunning) return;
    MonthlyTimer().Drop();
    const DateTime now = GetServerTimeUtc();
    // With _nextMonthDate at 1 June, a clock at 20 May 00:00 matches and the timer runs for 12
    // days. From 1 June the next month is 1 July, the dates differ, and a new board is opened.
    if (_nextMonthDate == TimeUtil::ToNextMonthDateUtc(now)) return MonthlyTimer().Run(_nextMonthDate - now);
    // Set before the routine starts, so another call during its waits returns at the check above.
    _initNewMonthRunning = true;
    // After a failure, the next return to the foreground tries again.
    StartRoutine(OpenNewMonth(), [this](const std::exception& error) {
        // OpenNewMonth clears the flag only when it succeeds, so a failure has to clear it here or
        // no later attempt could start.
        _initNewMonthRunning = false;
        Warn(error);
    });
}

// Prepares the new board beside the old one and swaps it in only after InitLeaderboard has
// succeeded. A failure there leaves the old repository and _nextMonthDate as they were, so the
// dates still differ at the next attempt.
Routine SocialPlayerComponent::OpenNewMonth() {
    const DateTime month = TimeUtil::ToThisMonthDateUtc(GetServerTimeUtc());
    auto board = std::make_unique<LeaderboardRepository>(*_cloudAuth, month);
    co_await InitLeaderboard(board.get(), TimeUtil::UtcToSeconds(month));

    // Has to come before the swap, which destroys the repository it reads.
    KeepPreviousBest(*_leaderboardRepository);
    _leaderboardRepository = std::move(board);
    _nextMonthDate = TimeUtil::ToNextMonthDateUtc(month);
    // Cleared before StartMonthlyTimer, which would otherwise return without running the timer.
    // Listeners to the event below already find the new board and date in place.
    _initNewMonthRunning = false;
    OnMonthlyTimerComplete.Invoke();
    StartMonthlyTimer();
}

void SocialPlayerComponent::OnAppStatusChanged(const AppStatusEvent& event) {
    // No countdown runs in the background. On return the time left is worked out anew, and a month
    // that ended meanwhile is noticed then.
    event.isActive ? StartMonthlyTimer() : MonthlyTimer().Drop();
}

// --- The nickname

void SocialPlayerComponent::OnDialogWillShow(const DialogEvent& event) {
    if (!IsInitialized() || !event.SenderAs<ILeaderboardDialog>() || _data->isProfileCreated) return;
    // The request for a name waits until the leaderboard has finished showing.
    event.callbacks->OnShowComplete.Add(this, &SocialPlayerComponent::ShowCreateProfileDialog);
}

void SocialPlayerComponent::ShowCreateProfileDialog() {
    if (!IsInitialized()) return;
    if (auto* dialog = _dialogFactory->GetDialog<ICreateProfileDialog>()) {
        dialog->Set(Guard([this](const std::string& name) { ChangeProfileName(name); })).Show();
    }
}

void SocialPlayerComponent::ChangeProfileName(const std::string& name) {
    if (!IsInitialized()) return;
    if (_analyticsManager) _analyticsManager->SendLeaderboardUsername(name);
    // SetName changes the local record at once, so the listeners below are told without waiting
    // for the push.
    RunInBackground(_playerProfileRepository->SetName(name).Push());
    _data->isProfileCreated = true;
    _data.Save();
    OnProfileNameChanged.Invoke(name);
}

// --- The connection

void SocialPlayerComponent::OnLevelComplete() {
    // Levels finished before initialisation are not counted. The fifth one counted goes online and
    // starts the count again.
    if (!IsInitialized() || ++_levelCounter < kLevelsBetweenSyncs) return;
    _levelCounter = 0;
    GoOnline();
}

void SocialPlayerComponent::GoOnline() {
    Platform::Current().Get<RealtimeDatabase>().GoOnline();
    GoOfflineSoon();
}

void SocialPlayerComponent::GoOfflineSoon() {
    // Each call restarts the countdown: going online at 0 s and again at 3 s means going offline
    // at 8 s, not 5 s.
    _dbOfflineTimer.Stop();
    _dbOfflineTimer =
        CallAfter(*this, kOnlineSeconds, [] { Platform::Current().Get<RealtimeDatabase>().GoOffline(); });
}

Task<bool> SocialPlayerComponent::WhenAll(std::vector<Routine> routines) {
    // Shared with the error handlers, which may run while this coroutine is suspended.
    const auto isSuccess = std::make_shared<bool>(true);
    std::vector<RoutineHandle> running;
    running.reserve(routines.size());
    for (Routine& routine : routines) {
        // All are started before the first is awaited, so they overlap, and each has its own
        // handler so that one failure does not stop the rest.
        running.push_back(StartRoutine(std::move(routine), [isSuccess](const std::exception& error) {
            *isSuccess = false;
            Warn(error);
        }));
    }
    for (const RoutineHandle& handle : running) co_await handle;
    co_return *isSuccess;
}

void SocialPlayerComponent::RunInBackground(Routine routine) {
    StartRoutine(std::move(routine), Warn);
}

// --- The debug clock

bool SocialPlayerComponent::UseDebugTime() const {
    return Global::IsTestMode() && useDebugTime;
}

void SocialPlayerComponent::SetDebugTime(DateTime time) {
    _data->debugTimeUtc = TimeUtil::UtcToSeconds(time);
    _data.Save();
}

void SocialPlayerComponent::SetDebugTimeToNow() {
    SetDebugTime(TimeUtil::UtcNow());
}

void SocialPlayerComponent::SetDebugTimeToNextMonth() {
    // Without a stored time it starts from now. Repeated calls move on month by month: 10 May
    // gives 1 June, then 1 July.
    const std::int64_t debugTime = _data->debugTimeUtc;
    SetDebugTime(TimeUtil::ToNextMonthDateUtc(debugTime > 0 ? TimeUtil::ToDateTimeUtc(debugTime)
                                                            : TimeUtil::UtcNow()));
}

void SocialPlayerComponent::RestartMonthlyTimerSoon() {
    CallAfter(*this, kSyncSeconds, [this] { StartMonthlyTimer(); });
}

void SocialPlayerComponent::AddDebugCommand() {
    if (!_debugController) return;
    const auto add = [this](std::string command, std::string_view description, Action action) {
        _debugController->AddCommand(this, std::move(command),
                                     fmt::format("SocialPlayerComponent: {}", description), [this, action] {
                                         // Tested when the command runs, not when it is added,
                                         // since both conditions can change in between.
                                         if (!IsInitialized() || !UseDebugTime()) return;
                                         // Stopped first, so that the old countdown cannot finish
                                         // while the clock is being moved.
                                         MonthlyTimer().Drop();
                                         action();
                                     });
    };
    add("cmd:spc1", "reset debug time to now",
        [this] { SetDebugTime(TimeUtil::ToUniversalTime(_timeController->LaunchTime())); });
    add("cmd:spc2", "set end of current month", [this] {
        // For a next month of 1 June this is 31 May, 23:59:30. The timer restarts 2 s later with
        // about 28 s to run.
        const DateTime time = _nextMonthDate.AddSeconds(-30);
        SetDebugTime(time);
        // Subtracts the time already run, so that GetServerTimeUtc, which adds it back, gives
        // exactly the chosen time.
        _launchTimeUtc = time - SinceStartUp();
        RestartMonthlyTimerSoon();
    });
    add("cmd:spc3", "set next month", [this] {
        // With _nextMonthDate at 1 June this is 4 June, a date whose next month differs from the
        // stored one.
        const DateTime time = _nextMonthDate.AddDays(3);
        SetDebugTime(time);
        SetLaunchTime(time);
        RestartMonthlyTimerSoon();
    });
}

void SocialPlayerComponent::RemoveDebugCommand() {
    if (!_debugController) return;
    // These names must match the ones added above, or a command would outlive its removal.
    for (const char* command : {"cmd:spc1", "cmd:spc2", "cmd:spc3"}) _debugController->RemoveCommand(command);
}

}  // namespace qv::online
