/*
 * Keeps the quests button in step with the active month: the day's number, the badge and the
 * effect. Refresh does all the drawing and runs when listeners are added, when the button is shown
 * and whenever the controller reports a change.
 */
#include "features/quests/view/quests_button_component.h"

#include "core/features/quests/concrete_monthly_quest.h"

namespace qv::quests {

// The screen's kind decides whether quests are unlocked, and it may have changed since the enable hook.
void QuestsButtonComponent::Show(Action onComplete) {
    questsBtn->Show(std::move(onComplete));
    Refresh();
}

void QuestsButtonComponent::AddListeners() {
    questsBtn->ClickAction.Add(this, [this] {
        if (Controller()) Controller()->ShowQuestsDialog();
    });
    if (Controller()) Controller()->OnQuestsChanged.Add(this, &QuestsButtonComponent::Refresh);
    Refresh();
}

void QuestsButtonComponent::RemoveListeners() {
    questsBtn->ClickAction.RemoveAll(this);
    if (Controller()) Controller()->OnQuestsChanged.RemoveAll(this);
}

IQuestsController* QuestsButtonComponent::Controller() const {
    return _featureProvider ? _featureProvider->QuestsController() : nullptr;
}

void QuestsButtonComponent::Refresh() {
    const auto month = Controller() ? Controller()->ActiveProgress() : nullptr;
    // Without a controller, a month or progress for today, this stays null and the button is
    // hidden.
    const DailyQuestsProgress* today = month ? month->GetDailyProgress() : nullptr;
    const bool hasRewards = today && month->CanShowIconBadge();
    // Only the alpha changes, so the node stays active and a later change can bring the button
    // back.
    canvasGroup->SetAlpha(today ? 1 : 0);
    badgeObj->SetActive(hasRewards);
    vfxObj->SetActive(hasRewards);
    if (today) dayTf->Apply(ValueParam(today->day));
}

}  // namespace qv::quests
