#pragma once

#include "ui/dialogs/dialog_component.h"

namespace qv {

// A dialog that pays coins. Between the two calls below, the coins counter stands above it and takes no taps.
class PayingDialog : public DialogComponent {
protected:
    void TakeCoinsCounter();
    void ReleaseCoinsCounter();

    // Flies coins from a point of the canvas while the counter catches up with the wallet.
    Routine FlyCoins(Vec2 from);

    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;

private:
    void OnSortingOrderChanged();
};

}  // namespace qv
