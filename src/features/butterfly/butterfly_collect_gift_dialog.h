#pragma once

#include "core/rewards/reward.h"
#include "core/view/i_gift_box_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::butterfly {

class IButterflyCollectGiftDialog : public virtual IDialog {
public:
    // The reward has been paid already.
    virtual IButterflyCollectGiftDialog* Set(int butterflyId, Reward reward) = 0;
};

// The box flies to the middle and opens, and its coins fly to the counter. It takes no taps and closes by
// itself; its show handlers run as soon as the box is seen.
class ButterflyCollectGiftDialog final : public DialogComponent, public IButterflyCollectGiftDialog {
public:
    IButterflyCollectGiftDialog* Set(int butterflyId, Reward reward) override;
    void Show() override;
    void Hide() override;

    Node* pivotTr = nullptr;
    IGiftBoxComponent* giftBoxComponent = nullptr;

private:
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;
    Routine Present();
    Routine FadeAway();
    void PlayClaimRewardSound() { soundComponent->Play(2); }

    int _butterflyId = 0;
    Reward _reward;
};

ButterflyCollectGiftDialog& BuildButterflyCollectGiftDialog(Node& root);

}  // namespace qv::butterfly
