#pragma once

#include <optional>

#include "core/ads/ads_dialogs.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::market {

// Flies coins that the caller has paid silently into the counter, and then announces them.
class ClaimCoinsDialog final : public DialogComponent, public IClaimCoinsDialog {
public:
    IClaimCoinsDialog* SetCoinsReward(int coins) override;

    // Holds for one showing.
    IClaimCoinsDialog* SetBackground(bool isEnable) override;

    ButtonBehaviour* collectBtn = nullptr;
    TextFieldBehaviour* coinsTf = nullptr;
    Node* coinsPivotTr = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;
    void OnOkButton() override;
    void OnCancelButton() override { OnOkButton(); }
    Routine Collect(int coins);

    std::optional<int> _uncollected;
    RoutineHandle _flight;
};

ClaimCoinsDialog& BuildClaimCoinsDialog(Node& root);

}  // namespace qv::market
