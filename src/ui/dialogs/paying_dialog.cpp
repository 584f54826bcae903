/*
 * Ties the coins counter to a dialog's drawing order. From TakeCoinsCounter to ReleaseCoinsCounter
 * the dialog is registered with the counter and listens for changes of its own order. A change
 * moves the counter along only while this dialog is its current master.
 */
#include "ui/dialogs/paying_dialog.h"

namespace qv {

void PayingDialog::TakeCoinsCounter() {
    if (_coinsUi) _coinsUi->Register(this);
    sortableUiComponent->OnSortingOrderChanged.Add(this, &PayingDialog::OnSortingOrderChanged);
}

void PayingDialog::ReleaseCoinsCounter() {
    if (_coinsUi) _coinsUi->Unregister(this);
    sortableUiComponent->OnSortingOrderChanged.Remove(this, &PayingDialog::OnSortingOrderChanged);
}

Routine PayingDialog::FlyCoins(Vec2 from) {
    if (_coinsUi) co_await WaitCallback([&](const Action& done) { _coinsUi->UpdateCoins(from, done); });
}

// Show comes before the rest, because it makes a hidden counter interactive.
void PayingDialog::ConfigureCoinsUi() {
    _coinsUi->SetUpdateOnEnable(true).Show();
    CoinsUiSynchState();
}

void PayingDialog::CoinsUiSynchState() {
    // Containers are 2 apart, so a dialog at 220 has its counter at 221, still below the next
    // dialog at 222.
    _coinsUi->SetInteractive(false).SetSortingOrder(SortingOrder() + 1);
}

void PayingDialog::OnSortingOrderChanged() {
    if (_coinsUi && _coinsUi->IsCurrentMaster(this)) CoinsUiSynchState();
}

}  // namespace qv
