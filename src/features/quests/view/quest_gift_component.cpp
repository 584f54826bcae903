/*
 * Runs a gift on the bar of stars, whose single button calls whichever action SetInfo or SetReady
 * stored last. The two also choose between a still box and a wobbling one with its effect on.
 */
#include "features/quests/view/quest_gift_component.h"

#include <fmt/format.h>

#include "ui/theme/kit.h"

namespace qv::quests {

void QuestGiftComponent::AddListeners() {
    // Calls a copy, because the action may lead to SetInfo or SetReady and replace _onClick while
    // it runs.
    giftBtn->ClickAction.Add(this, [this] { Call(Action(_onClick)); });
}

void QuestGiftComponent::RemoveListeners() {
    giftBtn->ClickAction.RemoveAll(this);
    StopWobble();
}

QuestGiftComponent& QuestGiftComponent::SetLook(int packId) {
    giftboxImg->SetSprite(fmt::format("gifts/closed_{}", std::clamp(packId, 0, kit::kGiftLooks - 1)));
    return *this;
}

QuestGiftComponent& QuestGiftComponent::SetStars(int starsToUnlock) {
    starsTf->Apply(ValueParam(starsToUnlock));
    return *this;
}

QuestGiftComponent& QuestGiftComponent::SetInfo(Action action) {
    _onClick = std::move(action);
    vfxObj->SetActive(false);
    StopWobble();
    return *this;
}

QuestGiftComponent& QuestGiftComponent::SetReady(Action action) {
    _onClick = std::move(action);
    vfxObj->SetActive(true);
    StopWobble();
    _wobble =
        tween::PunchRotation(giftboxImg->GetNode(), 15, 2, 5, 1).SetDelay(0.5f).SetLoops(Tween::kForever);
    return *this;
}

void QuestGiftComponent::StopWobble() {
    _wobble.Kill();
    // A killed tween can leave the box tilted in mid-swing.
    giftboxImg->GetNode().SetRotation(0);
}

}  // namespace qv::quests
