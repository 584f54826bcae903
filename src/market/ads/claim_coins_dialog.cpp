/*
 * Shows a reward and, when it is collected, flies the coins to the counter before closing.
 * SetCoinsReward stores the amount, and OnOkButton takes it out and passes it to Collect, so one
 * reward flies only once.
 */
#include "market/ads/claim_coins_dialog.h"

#include "core/player/i_player_data_controller.h"
#include "engine/canvas/canvas_group.h"

namespace qv::market {

void ClaimCoinsDialog::AddListeners() {
    DialogComponent::AddListeners();
    collectBtn->ClickAction.Add(this, &ClaimCoinsDialog::OnOkButton);
}

void ClaimCoinsDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    collectBtn->ClickAction.Remove(this, &ClaimCoinsDialog::OnOkButton);
}

IClaimCoinsDialog* ClaimCoinsDialog::SetCoinsReward(int coins) {
    coinsTf->Apply(ValueParam(coins));
    _uncollected = coins;
    return this;
}

IClaimCoinsDialog* ClaimCoinsDialog::SetBackground(bool isEnable) {
    isBgDisabled = !isEnable;
    return this;
}

void ClaimCoinsDialog::OnWillShow() {
    if (_coinsUi) _coinsUi->Register(this);
    OnHideComplete.Add(this, [this] {
        isBgDisabled = false;
        if (_coinsUi) _coinsUi->Unregister(this);
    });
}

void ClaimCoinsDialog::ConfigureCoinsUi() {
    CoinsUiSynchState();
    _coinsUi->Show();
}

void ClaimCoinsDialog::CoinsUiSynchState() {
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

void ClaimCoinsDialog::OnOkButton() {
    // The button and a cancel both lead here, so a second press during the flight is dropped.
    if (_flight.IsRunning()) return;
    canvasGroup->SetBlocksRaycasts(false);
    // Tests for a stored value and not for its size: a reward of 0 still goes through Collect.
    if (!_uncollected) return DialogComponent::OnOkButton();
    _flight = StartRoutine(Collect(*std::exchange(_uncollected, std::nullopt)));
}

Routine ClaimCoinsDialog::Collect(int coins) {
    if (_coinsUi) {
        co_await WaitCallback(
            [&](Action done) { _coinsUi->ClaimCoins(coins, coinsPivotTr->Position(), done); });
    }
    // Sent after the flight, or at once if there is no counter.
    Service<IPlayerDataController>()->TriggerDataChangedEvent();
    Hide();
}

}  // namespace qv::market
