/*
 * Writes one task's kind, coins and outcome into a result row. The setters are independent and
 * return the row, so they can be chained in any order.
 */
#include "features/minigames/dialogs/minigame_task_result_component.h"

#include "engine/tween/tween.h"
#include "features/minigames/minigame_look.h"

namespace qv::minigames {

namespace {
constexpr float kFailedAlpha = 0.4f;
}

MinigameTaskResultComponent& MinigameTaskResultComponent::SetKind(MinigameType type) {
    const MinigameLook look = LookOf(type);
    kindImg->SetSprite(look.icon);
    kindTf->SetText(std::string(look.titleTerm));
    return *this;
}

MinigameTaskResultComponent& MinigameTaskResultComponent::SetReward(int coins) {
    coinsTf->Apply(ValueParam(coins));
    return *this;
}

MinigameTaskResultComponent& MinigameTaskResultComponent::SetState(bool isCompleted) {
    correctStateObj->SetActive(isCompleted);
    failStateObj->SetActive(!isCompleted);
    // Full alpha is set again on success, so a row that was dimmed for an earlier result recovers.
    canvasGroup->SetAlpha(isCompleted ? 1 : kFailedAlpha);
    return *this;
}

void MinigameTaskResultComponent::UpdateReward(int value) {
    // The new number goes in first, so the punch plays on the value it draws attention to.
    SetReward(value);
    tween::PunchScale(coinsTf->GetNode(), Vec2::All(0.1f), 0.2f, 0);
}

}  // namespace qv::minigames
