/*
 * Animates one reward badge as it pops up and as it is collected. In both, tweens of equal length
 * run side by side and the routine awaits the last one started. The amount given to WaitShow is
 * kept as the base for increases.
 */
#include "game/widgets/reward_component.h"

#include "core/util/math_util.h"
#include "core/util/transform_util.h"
#include "core/view/i_coins_ui.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

constexpr float kAnimSeconds = 0.5f;

}  // namespace

Routine RewardComponent::WaitShow(int amount) {
    SetActive(true);
    _amount = amount;
    amountTf->Apply(ValueParam(amount));
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, kAnimSeconds);
    tween::Scale(container->SetScale(0), 1, kAnimSeconds);
    co_await tween::PunchPosition(container->SetLocalPosition({}), {0, 200}, kAnimSeconds, 1);
}

void RewardComponent::IncreaseReward(int amount) {
    // After WaitShow(20), an increase of 20 shows 40 and a later one of 40 shows 60, since _amount
    // stays 20.
    amountTf->Apply(ValueParam(MathUtil::SaturatingAdd(_amount, amount)));
    tween::PunchScale(amountTr->SetScale(1), {0.4f, 0.4f}, kAnimSeconds, 1);
}

Routine RewardComponent::WaitVfx(ICoinsUiComponent* coinsUi) {
    collectVfx->Play();
    if (type == RewardType::Coins && coinsUi) {
        // No callback is passed: the badge leaves after its fixed second, whether or not the coins
        // have arrived.
        coinsUi->UpdateCoins(TransformUtil::GetPositionOnCanvas(*pivotTr), nullptr);
    }
    co_await WaitSeconds(1);
    tween::Fade(*canvasGroup, 0, kAnimSeconds);
    co_await tween::Scale(*container, 0, kAnimSeconds);
}

}  // namespace qv::game
