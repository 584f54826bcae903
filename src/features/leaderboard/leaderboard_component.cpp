/*
 * Runs the leaderboard feature: it gates access, passes board requests to the server client,
 * watches for the end of the month and pays out results. Once the client is initialized, each
 * server time change is compared with the stored month, and a new month leads to a delayed check
 * of results. Each unpaid result with a prize goes into the screen's dialog queue, where
 * PresentResult shows it and Claim pays it. The ids saved in storage and those queued in this run
 * keep a result from being paid or shown twice.
 */
#include "features/leaderboard/leaderboard_component.h"

#include <algorithm>
#include <cmath>

#include "core/events/event_names.h"
#include "core/features/leaderboard/leaderboard_dialogs.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/time/time_util.h"
#include "core/util/math_util.h"
#include "core/util/random_util.h"
#include "features/leaderboard/leaderboard_achievement_dialog.h"
#include "features/leaderboard/leaderboard_level_required_dialog.h"

namespace qv::leaderboard {

namespace {

constexpr double kPauseBeforeResult = 0.2;

struct LeaderboardsRewardsConfig : SetupConfig<LeaderboardRewardsSettingsModel> {
    LeaderboardsRewardsConfig() : SetupConfig("leaderboard_rewards") {}
};

}  // namespace

// The prizes are read as the feature is made, so that a broken file stops start-up.
LeaderboardComponent::LeaderboardComponent() : _rewards(&Config<LeaderboardsRewardsConfig>().Settings()) {}

bool LeaderboardComponent::IsButtonEnable() const {
    const bool isAfterLevel = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::LevelComplete;
    // One level is added on the level-complete screen: with 10 required, a level of 9 passes there
    // but not elsewhere. The saturating sum keeps the highest value from overflowing.
    const int level = MathUtil::SaturatingAdd(_playerData->LocalizedLevel(), isAfterLevel ? 1 : 0);
    return Settings().isEnable && !Settings().isHidden && level >= Settings().levelRequired;
}

bool LeaderboardComponent::IsEnableNow() const {
    return IsButtonEnable() && _api->IsInitialized() && _net->IsNetworkEnable();
}

Task<std::optional<LeaderboardDTO>> LeaderboardComponent::FetchMonthlyLeaderboardAsync() {
    // An empty answer means the board could not be had; the dialog handles it like a board without
    // entries.
    if (!_api->IsAvailableNow()) co_return std::nullopt;
    co_return co_await _api->FetchMonthlyLeaderboardAsync();
}

Task<std::optional<LeaderboardDTO>> LeaderboardComponent::FetchAllTimeLeaderboardAsync() {
    if (!_api->IsAvailableNow()) co_return std::nullopt;
    co_return co_await _api->FetchAllTimeLeaderboardAsync();
}

// --- The month and its prizes

void LeaderboardComponent::Initialize() {
    // With the feature off or hidden nothing is subscribed, so neither the month timer nor the
    // check for results ever starts.
    if (Settings().isEnable && !Settings().isHidden)
        _api->DoOnInitialized(Guard([this] { OnInitSuccess(); }));
}

void LeaderboardComponent::OnInitSuccess() {
    // The month is stored before subscribing, or the first time change would look like the end of
    // a month.
    _nextMonth = TimeUtil::ToNextMonthDateUtc(_api->GetServerTimeUtc());
    _api->OnServerTimeChanged.Add(this, &LeaderboardComponent::OnServerTimeChanged);
    StartRoutine(CheckLeaderboardResultsAsync());
}

void LeaderboardComponent::OnServerTimeChanged(DateTime now) {
    const DateTime nextMonth = TimeUtil::ToNextMonthDateUtc(now);
    // In January the stored date is the start of February. The first time change in February
    // yields the start of March, and that difference marks the end of the month. The exchange
    // stores the new date at once, so the following changes do not report it again.
    if (std::exchange(_nextMonth, nextMonth) != nextMonth) OnMonthlyTimerComplete();
    OnMonthlyTimerChanged.Invoke(nextMonth - now);
}

void LeaderboardComponent::OnMonthlyTimerComplete() {
    auto* dialog = _dialogFactory->GetDialog<ILeaderboardDialog>();
    if (!dialog || !dialog->IsOpened()) return CheckResultsWithDelay();
    // Open boards still show the old month, so they are closed first and the check waits until
    // they are gone.
    dialog->OnHideComplete.Add(this, &LeaderboardComponent::CheckResultsWithDelay);
    dialog->Hide();
}

// The month ends for every player at the same moment; this spreads their requests out.
void LeaderboardComponent::CheckResultsWithDelay() {
    // Flooring gives whole numbers: a draw of 3.7 waits for 3.
    CallAfter(*this, std::floor(RandomUtil::Next(2.0f, 5.0f)),
              [this] { StartRoutine(CheckLeaderboardResultsAsync()); });
}

Routine LeaderboardComponent::CheckLeaderboardResultsAsync() {
    if (Settings().isHidden) co_return;
    const std::optional<LeaderboardMemberResultsDTO> answer = co_await _api->FetchLeaderboardResultsAsync();
    if (!answer) co_return;

    for (const LeaderboardResultsDTO& result : answer->results) {
        if (!result.isRewarded || result.isCollected) continue;
        // This prize was already paid here, though the server still lists it as uncollected. It is
        // only reported again, without a second payment.
        if (std::ranges::count(_storage->claimedResultIds, result.resultId) > 0) {
            _api->CompleteLeaderboardResultAsync(result.resultId);
            continue;
        }
        const LeaderboardRewards* pack = RewardsSettings().ForPlace(result.place);
        // The insert fails for a result queued earlier in this run, so repeated checks do not
        // announce it twice. A place without a prize is dropped before its id is recorded.
        if (!pack || !_queuedResults.insert(result.resultId).second) continue;
        // Result and pack are captured as copies, since the queue may run the command after the
        // answer is gone.
        const auto present = [this, result, pack = *pack](Action onNext) {
            StartRoutine(PresentResult(result, pack, std::move(onNext)));
        };
        _eventDispatcher->ScheduleEventCommand(events::kUiScreenDialogsQueue, Command::Make(this, present));
    }
}

Routine LeaderboardComponent::PresentResult(LeaderboardResultsDTO result, LeaderboardRewards pack,
                                            Action onNext) {
    co_await WaitSeconds(kPauseBeforeResult);
    auto* dialog = _dialogFactory->GetDialog<ILeaderboardAchievementDialog>();
    // onNext must be called on this path too, or the queue would not learn that its turn is over.
    if (!dialog) co_return Call(onNext);

    const auto claim = [this, resultId = result.resultId, rewards = pack.rewards] {
        StartRoutine(Claim(resultId, rewards));
    };
    // The queue moves on only after this dialog has closed.
    dialog->OnHideComplete.Add(this, std::move(onNext));
    dialog->SetResults(result, pack).SetCollectButtonHandle(Guard(claim)).Show();
}

Routine LeaderboardComponent::Claim(int resultId, std::vector<Reward> rewards) {
    // There is no co_await between recording the id and collecting the reward, so both happen in
    // the same frame.
    _storage->claimedResultIds.push_back(resultId);
    _storage.Save();
    _playerData->CollectReward(rewards, true);

    // Nobody else hears of it until both are on the disk, or a kill could lose the prize.
    co_await NextFrame();
    _api->CompleteLeaderboardResultAsync(resultId);
}

// --- Dialogs

void LeaderboardComponent::ShowLeaderboardDialog() {
    if (IsEnableNow()) return OpenBoards(nullptr);
    // With a network the cause lies elsewhere, so the server message is shown; only a missing
    // connection brings up the no-internet dialog.
    if (_net->IsNetworkEnable()) return ShowLeaderboardUnavailableDialog();
    if (auto* dialog = _dialogFactory->GetDialog<INoInternetDialog>()) dialog->Show();
}

void LeaderboardComponent::ShowLeaderboardDialogAfterTooltip(Action onHideComplete) {
    // When the boards cannot open, the callback runs straight away and no message appears, so the
    // caller's flow goes on.
    IsEnableNow() ? OpenBoards(std::move(onHideComplete)) : Call(onHideComplete);
}

void LeaderboardComponent::OpenBoards(Action onHideComplete) {
    auto* dialog = _dialogFactory->GetDialog<ILeaderboardDialog>();
    if (!dialog) return Call(onHideComplete);
    // The nickname prompt comes back with each opening until a name has been submitted; closing it
    // without one leaves the flag unset.
    if (!_storage->isChangeNameDialogShown)
        dialog->OnShowComplete.Add(this, &LeaderboardComponent::ShowCreateProfileDialog);
    dialog->OnHideComplete.Add(this, std::move(onHideComplete));
    // Inject has to precede Show, because the dialog cancels its showing without a controller.
    dialog->Inject(*this).Show();
}

void LeaderboardComponent::ShowCreateProfileDialog() {
    if (auto* dialog = _dialogFactory->GetDialog<ICreateProfileDialog>())
        dialog->Set(Guard([this](const std::string& name) { Rename(name); })).Show();
}

void LeaderboardComponent::Rename(const std::string& name) {
    // The server's reply is not awaited: the flag is saved and listeners get the new name right
    // away.
    _api->UpdateNickname(name);
    _storage->isChangeNameDialogShown = true;
    _storage.Save();
    OnProfileNameChanged.Invoke(name);
}

void LeaderboardComponent::ShowLevelRequiredDialog() {
    if (auto* dialog = _dialogFactory->GetDialog<ILeaderboardLevelRequiredDialog>())
        dialog->SetLevelRequired(Settings().levelRequired).Show();
}

void LeaderboardComponent::ShowServerUnavailableDialog(Action onHideComplete) {
    _api->ShowServerUnavailableDialog(std::move(onHideComplete));
}

}  // namespace qv::leaderboard
