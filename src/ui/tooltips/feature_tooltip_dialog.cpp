/*
 * Carries a tooltip from opening to its finish. OnWillShow links the dialog's show and hide events
 * to the queued actions, the begin hooks fade the second layer, and OnTooltipHideComplete decides
 * when Finish runs the hide actions. The hint tooltips delay that finish, and the remove-ads one
 * first gives back the coins counter.
 */
#include "ui/tooltips/feature_tooltip_dialog.h"

#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace qv {

IFeatureTooltipComponent& FeatureTooltipDialog::AppendToShowComplete(Action action) {
    _onTooltipShow.Add(std::move(action));
    return *this;
}

IFeatureTooltipComponent& FeatureTooltipDialog::AppendToHideComplete(Action action) {
    _onTooltipHide.Add(std::move(action));
    return *this;
}

void FeatureTooltipDialog::OnWillShow() {
    OnShowComplete.Add(this, [this] { _onTooltipShow.InvokeOnce(); });
    OnHideComplete.Add(this, [this] { OnTooltipHideComplete(); });
    // Starts clear, so that the fade in OnShowBegin has something to bring in.
    otherCanvasGroup->SetAlpha(0);
}

void FeatureTooltipDialog::OnShowBegin() {
    tween::Fade(*otherCanvasGroup, 1, kFadeTime);
}

void FeatureTooltipDialog::OnHideBegin() {
    tween::Fade(*otherCanvasGroup, 0, kFadeTime);
}

void GameTooltipDialog::OnWillShow() {
    FeatureTooltipDialog::OnWillShow();
    if (!countObj) return;
    const IPlayerDataController* player = Services::Get<IPlayerDataController>();
    const int stock = player ? player->PlayerData().HintAmount(hintType) : 0;
    // An empty stock hides the count instead of showing 0; missing player data counts as 0.
    countObj->SetActive(stock > 0);
    countTf->Apply(ValueParam(stock));
}

Routine GameTooltipDialog::FinishAndGo() {
    constexpr double kDemonstrationTime = 0.75;
    co_await WaitSeconds(kDemonstrationTime);
    // The hide actions run while the dialog still exists; its node goes a frame later.
    Finish();
    co_await NextFrame();
    GetNode().Destroy();
}

void RemoveAdsTooltipDialog::OnShowBegin() {
    FeatureTooltipDialog::OnShowBegin();
    if (_coinsUi) _coinsUi->Register(this);
}

void RemoveAdsTooltipDialog::OnTooltipHideComplete() {
    // The counter is released before Finish, so the actions that follow find it free.
    if (_coinsUi) _coinsUi->Unregister(this);
    Finish();
}

// Show comes first, because it makes a hidden counter interactive.
void RemoveAdsTooltipDialog::ConfigureCoinsUi() {
    _coinsUi->Show();
    CoinsUiSynchState();
}

void RemoveAdsTooltipDialog::CoinsUiSynchState() {
    // One step above this dialog's own order, say 11 over 10, lifts the counter over the backdrop.
    // It is there to be seen, so taps are turned off.
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

}  // namespace qv
