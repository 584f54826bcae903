/*
 * Pays out the welcome gift. Set stores the amount, the first press takes it out and starts
 * Collect, and that pays, reports the payment, flies the coins and hides the dialog.
 */
#include "features/welcome_gift/welcome_gift_dialog.h"

#include "core/player/i_player_data_controller.h"
#include "core/util/transform_util.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"

namespace qv::welcome_gift {

namespace {
constexpr double kDestroyDelay = 1;
}

IWelcomeGiftDialog& WelcomeGiftDialog::Set(int coins) {
    coinsTf->Apply(ValueParam(coins));
    _uncollectedCoins = coins;
    return *this;
}

void WelcomeGiftDialog::OnShowBegin() {
    sparklesVfx->Play();
}

void WelcomeGiftDialog::OnOkButton() {
    // The exchange leaves the amount empty, so a second press finds nothing to pay.
    if (const auto coins = std::exchange(_uncollectedCoins, std::nullopt)) StartRoutine(Collect(*coins));
}

Routine WelcomeGiftDialog::Collect(int coins) {
    canvasGroup->SetBlocksRaycasts(false);
    _playerDataController->CollectCoins(coins, true);
    OnCollected.InvokeOnce();
    claimSound->Play();
    sparklesVfx->Play();
    co_await FlyCoins(TransformUtil::GetPositionOnCanvas(*fromPivotTr));
    Hide();
}

void WelcomeGiftDialog::OnHideBegin() {
    // Gives back the counter taken in OnWillShow, once hiding is over.
    OnHideComplete.Add(this, [this] {
        ReleaseCoinsCounter();
        SelfDestroy(kDestroyDelay);
    });
}

}  // namespace qv::welcome_gift
