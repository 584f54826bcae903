/*
 * Shows how the tasks of a finished minigame went and lets the player collect, or double the coins
 * by watching a video. SetResults has to come before showing, as it picks the success or failure
 * layout and stores the one action that leaves the dialog. Claiming, continuing and the video all
 * use up that action, so only one of them can go through. The coin counter is optional and is
 * borrowed from the showing until hiding completes.
 */
#include "features/minigames/dialogs/minigames_result_dialog.h"

#include "core/ads/ads_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/math_util.h"
#include "engine/effects/particle_system.h"
#include "features/minigames/minigame_rules.h"

namespace qv::minigames {

namespace {
// The index at which the layout builder's added claim sound has to stand.
constexpr int kClaimSound = 2;
}

IMinigamesResultDialog& MinigamesResultDialog::SetResults(std::vector<MinigameTaskResult> results) {
    _results = std::move(results);
    for (std::size_t i = 0; i < resultComponents.size(); ++i) {
        MinigameTaskResultComponent& row = *resultComponents[i];
        // With two results and three rows, the first two are filled and the third is switched off.
        // Activity is set in both directions, so a row hidden earlier comes back.
        row.GetNode().SetActive(i < _results.size());
        if (i >= _results.size()) continue;
        const MinigameTask& task = _results[i].minigameTask;
        row.SetKind(task.gameType).SetReward(task.coins).SetState(_results[i].isCompleted);
    }

    const bool isSuccess = IsAnySolved();
    for (Node* part : {successTitleObj, successButtonsLayout}) part->SetActive(isSuccess);
    for (Node* part : {failTitleObj, failButtonsLayout}) part->SetActive(!isSuccess);
    for (ButtonBehaviour* button : {doubleRewardBtn, claimBtn, continueBtn}) button->ShowImmediately();
    if (isSuccess) {
        // A claim runs the coin animation before hiding, while a failure below has nothing to
        // collect and hides at once.
        _clickAction = [this] { StartRoutine(ClaimAndQuit(false)); };
    } else {
        _clickAction = [this] { Hide(); };
    }
    return *this;
}

IMinigamesResultDialog& MinigamesResultDialog::AppendToHideBeginEvent(Action callback) {
    _onHideBegin.Add(std::move(callback));
    return *this;
}

bool MinigamesResultDialog::IsAnySolved() const {
    // False for an empty list, so no results at all give the failure layout.
    return std::ranges::any_of(_results, &MinigameTaskResult::isCompleted);
}

void MinigamesResultDialog::AddListeners() {
    DialogComponent::AddListeners();
    doubleRewardBtn->ClickAction.Add(this, &MinigamesResultDialog::OnDoubleRewardButton);
    claimBtn->ClickAction.Add(this, &MinigamesResultDialog::CallAnyClickAction);
    continueBtn->ClickAction.Add(this, &MinigamesResultDialog::CallAnyClickAction);
}

void MinigamesResultDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    for (ButtonBehaviour* button : {doubleRewardBtn, claimBtn, continueBtn})
        button->ClickAction.RemoveAll(this);
}

// --- Coming and going

void MinigamesResultDialog::OnWillShow() {
    backgroundSoundComponent->Play();
    if (_coinsUi) _coinsUi->Register(this);
}

void MinigamesResultDialog::OnShowBegin() {
    if (IsAnySolved()) confetti->Play();
}

void MinigamesResultDialog::OnHideBegin() {
    backgroundSoundComponent->Stop();
    if (_coinsUi && IsAnySolved() && _playerData->NextLevelIsNewChapter()) _coinsUi->Hide();
    // Released only after hiding, so the counter stays with this dialog while it closes.
    OnHideComplete.Add(this, [this] {
        if (_coinsUi) _coinsUi->Unregister(this);
    });
    _onHideBegin.InvokeOnce();
}

// The counter keeps the number from before the minigame until the coins fly.
void MinigamesResultDialog::ConfigureCoinsUi() {
    CoinsUiSynchState();
    _coinsUi->SetUpdateOnEnable(false);
    if (IsAnySolved()) _coinsUi->Show();
}

void MinigamesResultDialog::CoinsUiSynchState() {
    // With a solved task the counter sorts one above the dialog, otherwise one below: for a dialog
    // at 10, that is 11 or 9.
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + (IsAnySolved() ? 1 : -1));
}

// --- Claiming

void MinigamesResultDialog::CallAnyClickAction() {
    // Empties the member before the call, so a second tap no longer finds the action.
    Call(std::exchange(_clickAction, nullptr));
}

void MinigamesResultDialog::OnDoubleRewardButton() {
    auto* viewer = _dialogFactory->GetDialog<IRewardedVideoView>();
    // An empty action means that the reward is already being claimed, so no video is offered any
    // more.
    if (!viewer || !_clickAction) return;

    // Taps are blocked while the viewer is up. The second callback gives them back, while the
    // first goes on to the claim and leaves them blocked.
    canvasGroup->SetBlocksRaycasts(false);
    if (_analytics) _analytics->RewardedVideoRequestOnMinigames();
    viewer->SetPlacement(AdsPlacementType::RVOnMinigames)
        ->SetWatchResultsOnClosed(Guard([this] { OnVideoWatched(); }),
                                  Guard([this] { canvasGroup->SetBlocksRaycasts(true); }))
        ->Show();
}

void MinigamesResultDialog::OnVideoWatched() {
    // Dropped first, so the claim button can't start a second ClaimAndQuit beside this one.
    _clickAction = nullptr;
    if (_analytics) _analytics->RewardedVideoSuccessOnMinigames();
    // Adds the earned amount itself, not twice it, because the first payment was made before this
    // dialog.
    if (const int coins = CoinsEarned(_results); coins > 0) _playerData->CollectCoins(coins, true);
    StartRoutine(ClaimAndQuit(true));
}

Routine MinigamesResultDialog::ClaimAndQuit(bool isDoubled) {
    canvasGroup->SetBlocksRaycasts(false);
    soundComponent->Play(kClaimSound);
    // Without doubling, the condition fails at once and the rows keep their numbers. The smaller
    // of the two sizes keeps both indexes in range.
    for (std::size_t i = 0; isDoubled && i < std::min(_results.size(), resultComponents.size()); ++i) {
        const int coins = _results[i].minigameTask.coins;
        // A solved task of 15 coins now shows 30; a failed one keeps its number, since it earned
        // nothing to double.
        if (_results[i].isCompleted && coins > 0)
            resultComponents[i]->UpdateReward(MathUtil::SaturatingMultiply(coins, 2));
    }
    if (_coinsUi) {
        // Waits here until the counter calls back, so the dialog stays up while the coins fly.
        // Without a counter it hides straight away.
        co_await WaitCallback(
            [this](Action done) { _coinsUi->UpdateCoinsFromHeap(collectPivotTr->Position(), done); });
    }
    Hide();
}

}  // namespace qv::minigames
