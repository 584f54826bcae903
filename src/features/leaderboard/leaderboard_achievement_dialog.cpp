/*
 * Shows the place and prize of a finished month, then plays the claim. SetResults and
 * SetCollectButtonHandle must come before Show, because OnWillShow cancels the showing when there
 * is no result or no reward. OK and cancel both lead to Claim, which hides the window, pays
 * through the handler and reveals the rewards; the end of that reveal closes the dialog, and
 * Forget clears its state.
 */
#include "features/leaderboard/leaderboard_achievement_dialog.h"

#include "core/time/time_util.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "ui/localization/calendar_texts.h"

namespace qv::leaderboard {

ILeaderboardAchievementDialog& LeaderboardAchievementDialog::SetResults(const LeaderboardResultsDTO& result,
                                                                        const LeaderboardRewards& rewards) {
    _result = result;
    _rewards = rewards;
    return *this;
}

ILeaderboardAchievementDialog& LeaderboardAchievementDialog::SetCollectButtonHandle(Action onClaim) {
    _onClaimBtn = std::move(onClaim);
    return *this;
}

void LeaderboardAchievementDialog::OnWillShow() {
    // Forget has to run ahead of the other hide listeners. One of them may start the next
    // announcement on this same dialog, and a later Forget would wipe the new result.
    OnHideComplete.AddFirst({this, &LeaderboardAchievementDialog::Forget});
    isShowCanceled = !_result || _rewards.rewards.empty();
    if (isShowCanceled) return;
    if (_coinsUi) _coinsUi->Register(this);
    ShowResult(*_result);
}

void LeaderboardAchievementDialog::ShowResult(const LeaderboardResultsDTO& result) {
    const DateTime month = result.EventStartAtUtc(TimeUtil::UtcNow());
    titleTf->Apply({{"PLACE", std::to_string(result.place)}, {"DATE", MonthTitle(month)}});
    messageTf->Apply({{"DATE", MonthTitle(TimeUtil::ToNextMonthDateUtc(month))}});

    // First place lights cupsImg[0]. With three cups, place 4 lights none and the number is shown
    // instead.
    for (int i = 0; i < std::ssize(cupsImg); ++i) cupsImg[i]->SetActive(result.place == i + 1);
    placeTf->Apply(ValueParam(result.place));
    placeTf->GetNode().Parent()->SetActive(result.place > std::ssize(cupsImg));
}

void LeaderboardAchievementDialog::Claim() {
    if (std::exchange(_isClaimed, true)) return;
    canvasGroup->SetBlocksRaycasts(false);
    window->Hide([this] { RevealRewards(); });
    // The handler is called without waiting for the animations, so payment does not depend on the
    // reveal finishing.
    Call(_onClaimBtn);
}

void LeaderboardAchievementDialog::RevealRewards() {
    claimRewardsComponent->SetRewards(_rewards)
        .SetGiftboxEnable(false)
        .SetHideOnShowComplete(true)
        .DoOnShowRewards([this] {
            if (_coinsUi) _coinsUi->UpdateCoins();
        })
        .DoOnHideComplete([this] { Hide(); })
        .Show();
}

Routine LeaderboardAchievementDialog::HideAnimation() {
    // Claim has already sent the window away by now, so only the background is left to wait for.
    window->HideImmediately();
    PlayHideSound();
    co_await backgroundComponent->WaitHide();
}

void LeaderboardAchievementDialog::Forget() {
    if (_coinsUi) _coinsUi->Unregister(this);
    _result.reset();
    _rewards = {};
    _onClaimBtn = nullptr;
    _isClaimed = false;
}

// Show comes first, because it makes a hidden counter interactive.
void LeaderboardAchievementDialog::ConfigureCoinsUi() {
    _coinsUi->SetUpdateOnEnable(true).Show();
    CoinsUiSynchState();
}

void LeaderboardAchievementDialog::CoinsUiSynchState() {
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

}  // namespace qv::leaderboard
