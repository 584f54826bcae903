/*
 * Declares the dialog, its scene references and the state of a turn. The references start null and
 * are filled by the builder; two flags and a copied Win carry a turn across its waits.
 */
#pragma once

#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "features/prize_wheel/wonder_wheel_component.h"
#include "features/prize_wheel/wonder_wheel_dots.h"
#include "ui/dialogs/paying_dialog.h"

namespace qv {
class IAnalyticsManager;
class IFeatureProvider;
class IPlayerDataController;
}  // namespace qv

namespace qv::prize_wheel {

// Spins the wheel and pays. Entries 2 and 3 of its sounds are the spin and the win.
class WonderWheelDialog final : public PayingDialog, public IWonderWheelDialog {
public:
    IWonderWheelDialog& Set(IWonderWheelController& controller) override;
    void Show() override;
    void Hide() override;

    TextFieldBehaviour* timerTf = nullptr;
    Node* giftTr = nullptr;
    WonderWheelComponent* wheelComponent = nullptr;
    SpinCountComponent* spinCountComponent = nullptr;
    ButtonBehaviour* freeSpinBtn = nullptr;
    ButtonBehaviour* spinBtn = nullptr;  // for a video
    ParticleSystem* confettiVfx = nullptr;

private:
    // What a turn needs after the record has moved on: the sector, the prize paid and the spin's
    // number, all taken before the spin is spent.
    struct Win {
        WonderWheelReward sector;
        Reward prize;
        int spinNumber = 0;
    };

    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    Routine ShowAnimation() override;
    void OnHideBegin() override;
    Routine HideAnimation() override;

    void OnTic(TimeSpan timeLeft);
    void TimerComplete();
    ButtonBehaviour& OfferNextSpin();

    void OnFreeSpinButton();
    void OnSpinButton();
    // Returns false, and changes nothing, while the dialog is opening or closing or a turn is
    // under way.
    bool BeginTurn(ButtonBehaviour& button);
    void Spin();
    Routine Collect(Win win);
    void EndTurn();

    Handle<IWonderWheelController> _controller;
    bool _isTurnRunning = false;  // from the tap, through any video, until the prize has been shown
    // Raised by midnight, by the last spin or by a Hide during a turn; put back when the dialog
    // next opens.
    bool _closesAfterTurn = false;

    Service<IAnalyticsManager> _analytics;
    Service<IFeatureProvider> _featureProvider;
    Service<IPlayerDataController> _playerDataController;
};

}  // namespace qv::prize_wheel
