/*
 * Shows a quest's progress in a row and moves the row between its active, ready and claimed looks.
 * SetProgress derives the state from the data, while ClaimReward plays the change to claimed; both
 * go through SetState, which sets every part that depends on the state.
 */
#include "features/quests/view/quest_state_component.h"

#include <fmt/format.h>

#include "core/util/math_util.h"
#include "engine/tween/tween.h"

namespace qv::quests {

namespace {
constexpr float kClaimedAlpha = 0.6f;
constexpr float kClaimTime = 0.25f;
}  // namespace

void QuestStateComponent::AddListeners() {
    actionBtn->ClickAction.Add(this, [this] { Call(Action(_onClick)); });
}

void QuestStateComponent::RemoveListeners() {
    actionBtn->ClickAction.RemoveAll(this);
    // Makes the next SetProgress a first drawing, so progress made out of sight sets off no sound
    // or star.
    _state = State::None;
}

QuestStateComponent& QuestStateComponent::SetProgress(const Quest& quest, const QuestProgress& progress) {
    for (QuestDescriptionComponent* description : descriptionComponents) {
        const bool isShown = description->questId == progress.questId;
        if (isShown) description->textTf->Apply(ValueParam(quest.targetAmount));
        description->GetNode().SetActive(isShown);
    }
    progressTf->Apply(ValueParam(fmt::format("{}/{}", progress.currentAmount, quest.targetAmount)));
    progressImg->SetFillAmount(MathUtil::Normalize(progress.currentAmount, quest.targetAmount));
    coinsTf->Apply(ValueParam(quest.coinsReward));

    // A spin or a video finishes its quest before the player's eyes.
    if (_state == State::Active && progress.CanClaim()) {
        completeSound->Play();
        // Only the scale starts here; SetState below makes the star visible.
        tween::Scale(starObj->SetScale(0), 1, 0.4f).SetEase(Ease::OutBack);
    }
    // Claimed is tested first, so a claimed quest does not go back to ready.
    SetState(progress.isClaimed ? State::Claimed : progress.IsCompleted() ? State::Ready : State::Active);
    return *this;
}

QuestStateComponent& QuestStateComponent::SetClick(Action action) {
    _onClick = std::move(action);
    return *this;
}

void QuestStateComponent::ClaimReward() {
    SetState(State::Claimed);
    // SetState has already applied the final look, so alpha and fill return to their starting
    // values for the tweens: 1 to 0.6, and 0 to 1.
    canvasGroup->SetAlpha(1);
    completedImg->SetFillAmount(0);
    tween::Fade(*canvasGroup, kClaimedAlpha, kClaimTime);
    tween::Fill(*completedImg, 1, kClaimTime);
}

void QuestStateComponent::SetState(State state) {
    _state = state;
    const bool isClaimed = state == State::Claimed;
    // A claimed row takes no more taps.
    canvasGroup->SetBlocksRaycasts(!isClaimed);
    canvasGroup->SetAlpha(isClaimed ? kClaimedAlpha : 1);
    completedImg->SetFillAmount(isClaimed ? 1 : 0);
    activeStateObj->SetActive(state == State::Active);
    readyStateObj->SetActive(state == State::Ready);
    completeStateObj->SetActive(isClaimed);
    starObj->SetActive(state != State::Active);
}

}  // namespace qv::quests
