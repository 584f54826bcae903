#pragma once

#include <optional>

#include "core/view/text_field_behaviour.h"
#include "ui/dialogs/paying_dialog.h"

namespace qv {
class IPlayerDataController;
class ParticleSystem;
}  // namespace qv

namespace qv::welcome_gift {

class IWelcomeGiftDialog : public virtual IDialog {
public:
    virtual IWelcomeGiftDialog& Set(int coins) = 0;

    // Raised in the frame in which the coins are paid, so that both are saved together.
    Signal<> OnCollected;
};

// The gift comes only once, so the backdrop collects it just as the OK button does.
class WelcomeGiftDialog final : public PayingDialog, public IWelcomeGiftDialog {
public:
    IWelcomeGiftDialog& Set(int coins) override;

    TextFieldBehaviour* coinsTf = nullptr;
    Node* fromPivotTr = nullptr;
    ParticleSystem* sparklesVfx = nullptr;
    SoundBehaviour* claimSound = nullptr;

private:
    void OnWillShow() override { TakeCoinsCounter(); }
    void OnShowBegin() override;
    void OnHideBegin() override;
    void OnOkButton() override;
    void OnCancelButton() override { OnOkButton(); }
    Routine Collect(int coins);

    std::optional<int> _uncollectedCoins;
    Service<IPlayerDataController> _playerDataController;
};

WelcomeGiftDialog& BuildWelcomeGiftDialog(Node& root);

}  // namespace qv::welcome_gift
