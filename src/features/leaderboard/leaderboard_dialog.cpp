/*
 * Shows the monthly and the all-time board in one set of rows, with a separate line for the
 * player. Each opening puts the rows into their loading state and fetches both boards side by
 * side; the monthly answer starts the timer and draws the content, or reports that the server is
 * unavailable. Tabs only switch between entries already held. _wantsAnswers is true from opening
 * until hiding begins and tells late answers whether anyone still needs them. Inject must be
 * called before Show.
 */
#include "features/leaderboard/leaderboard_dialog.h"

#include "core/time/time_util.h"
#include "core/util/collection_util.h"
#include "engine/canvas/canvas_group.h"

namespace qv::leaderboard {

namespace {
constexpr float kFadeTime = 0.25f;
}

ILeaderboardDialog& LeaderboardDialog::Inject(ILeaderboardController& controller) {
    _controller = &controller;
    return *this;
}

void LeaderboardDialog::AddListeners() {
    DialogComponent::AddListeners();
    monthlyBtn->ClickAction.Add(this, [this] { OnTab(true); });
    allTimeBtn->ClickAction.Add(this, [this] { OnTab(false); });
    // The gift hint is placed at the position given by the tap, so it would no longer match its
    // row once the list moves.
    scrollRect->OnScrolled.Add(this, [this] { giftInfoComponent->HideImmediately(); });
    playerScoreComponent->OnGiftboxHandle.Add(this, &LeaderboardDialog::OnGiftbox);
    for (auto* row : leaderboardItemComponents) row->OnGiftboxHandle.Add(this, &LeaderboardDialog::OnGiftbox);
}

void LeaderboardDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    monthlyBtn->ClickAction.RemoveAll(this);
    allTimeBtn->ClickAction.RemoveAll(this);
    scrollRect->OnScrolled.RemoveAll(this);
    playerScoreComponent->OnGiftboxHandle.RemoveAll(this);
    for (auto* row : leaderboardItemComponents) row->OnGiftboxHandle.RemoveAll(this);
}

// --- Opening and closing

void LeaderboardDialog::OnWillShow() {
    isShowCanceled = !_controller;
    if (isShowCanceled) return;

    _wantsAnswers = true;
    timeLeft->HideImmediately();
    giftInfoComponent->HideImmediately();
    playerScoreComponent->SetLoadingState();
    for (LeaderboardItemComponent* row : leaderboardItemComponents) row->SetLoadingState();
    SelectTab(true);
    // Both boards are requested now, so changing tabs later needs no request of its own.
    StartRoutine(Fetch(true));
    StartRoutine(Fetch(false));
}

void LeaderboardDialog::OnShowBegin() {
    scrollRect->SetOffset(0);
    screenCanvasGroup->SetAlpha(0);
    tween::Fade(*screenCanvasGroup, 1, kFadeTime);
}

void LeaderboardDialog::OnHideBegin() {
    // Cleared first so that an answer arriving after this point is dropped and cannot refill the
    // entries emptied below.
    _wantsAnswers = false;
    _monthly.entries.clear();
    _allTime.entries.clear();
    // Fetch adds these two listeners when the monthly answer arrives, not AddListeners, so they
    // are removed here.
    _controller->OnMonthlyTimerChanged.RemoveAll(this);
    _controller->OnProfileNameChanged.RemoveAll(this);
    tween::Fade(*screenCanvasGroup, 0, kFadeTime);
}

// --- The boards

// A fetch that is left over from the last opening serves this one.
Routine LeaderboardDialog::Fetch(bool isMonthly) {
    Board& board = BoardOf(isMonthly);
    if (std::exchange(board.isFetching, true)) co_return;
    std::optional<LeaderboardDTO> answer = co_await (isMonthly ? _controller->FetchMonthlyLeaderboardAsync()
                                                               : _controller->FetchAllTimeLeaderboardAsync());
    // The flag is reset before the check below. If a late answer left it set, each later opening
    // would return early and that board would never load again.
    board.isFetching = false;
    if (!_wantsAnswers) co_return;
    // Without an answer the entries stay empty, which the monthly path below treats as
    // unavailable.
    if (answer) board.entries = std::move(answer->entries);
    // The all-time answer is only stored, and is drawn when its tab is chosen.
    if (!isMonthly) co_return;

    _controller->OnMonthlyTimerChanged.Add(this, &LeaderboardDialog::UpdateTimer);
    _controller->OnProfileNameChanged.Add(this, &LeaderboardDialog::OnProfileNameChanged);
    // The first tick may be a second away.
    const DateTime now = _api->GetServerTimeUtc();
    UpdateTimer(TimeUtil::ToNextMonthDateUtc(now) - now);
    if (board.entries.empty()) co_return co_await ReportUnavailable();
    // This draws the selected tab, which may be the all-time one if its answer came first and the
    // player has switched.
    UpdateContent();
}

Routine LeaderboardDialog::ReportUnavailable() {
    // The message waits for a running show or hide animation. The dialog may have begun to close
    // meanwhile, hence the second look at _wantsAnswers.
    co_await WaitWhile([this] { return isShowHideRunning; });
    if (_wantsAnswers) _controller->ShowServerUnavailableDialog(Guard([this] { Hide(); }));
}

void LeaderboardDialog::OnTab(bool isMonthly) {
    // A board that has not arrived, or has no entries, cannot be selected, so the current tab
    // stays.
    if (BoardOf(isMonthly).entries.empty()) return;
    SelectTab(isMonthly);
    UpdateContent();
}

void LeaderboardDialog::SelectTab(bool isMonthly) {
    if (_analytics) _analytics->ShowLeaderboards(isMonthly);
    _isMonthly = isMonthly;
    monthlyBtn->SetSelected(isMonthly);
    allTimeBtn->SetSelected(!isMonthly);
    monthlyObj->SetActive(isMonthly);
    allTimeObj->SetActive(!isMonthly);
}

void LeaderboardDialog::UpdateContent() {
    const std::vector<LeaderboardEntryDTO>& entries = BoardOf(_isMonthly).entries;
    giftInfoComponent->HideImmediately();

    // The result is null when the player is not on this board, and the separate line is then
    // hidden.
    const auto* player = CollectionUtil::FindBy(entries, &LeaderboardEntryDTO::isPlayer, true);
    player ? playerScoreComponent->Set(_isMonthly, *player) : playerScoreComponent->HideImmediately();
    for (std::size_t i = 0; i < leaderboardItemComponents.size(); ++i) {
        LeaderboardItemComponent& row = *leaderboardItemComponents[i];
        // Rows are reused, not created: with 50 rows and 30 entries the last 20 rows are hidden,
        // and entries beyond the last row are not shown.
        i < entries.size() ? row.Set(_isMonthly, entries[i]) : row.HideImmediately();
    }
}

void LeaderboardDialog::UpdateTimer(TimeSpan left) {
    timeLeft->ShowImmediately();
    timeLeft->Set(left);
}

void LeaderboardDialog::OnGiftbox(int place, Vec2 position) {
    // A place without a prize has no pack, and a tap there shows nothing.
    if (const LeaderboardRewards* pack = _controller->RewardsSettings().ForPlace(place))
        giftInfoComponent->SetRewards(pack->rewards).SetPosition(position).Show();
}

void LeaderboardDialog::OnProfileNameChanged(const std::string& name) {
    // The name is changed in the entries already held, so it appears without another fetch. It
    // must be found in both boards, or neither is touched.
    auto* monthly = CollectionUtil::FindBy(_monthly.entries, &LeaderboardEntryDTO::isPlayer, true);
    auto* allTime = CollectionUtil::FindBy(_allTime.entries, &LeaderboardEntryDTO::isPlayer, true);
    if (!monthly || !allTime) return;
    monthly->SetNickname(name);
    allTime->SetNickname(name);
    UpdateContent();
}

}  // namespace qv::leaderboard
