/*
 * Fills one calendar cell or blanks it; Set switches the container back on, so a cell can be
 * reused after SetHidden.
 */
#include "features/quests/view/quest_day_component.h"

namespace qv::quests {

QuestDayComponent& QuestDayComponent::Set(int today, int calendarDay, int stars) {
    dayTf->Apply(ValueParam(calendarDay));
    rate01Obj->SetActive(stars == 1);
    rate02Obj->SetActive(stars == 2);
    // Three or more stars share the last mark, and zero lights none.
    rate03Obj->SetActive(stars >= 3);
    container->SetActive(true);
    canvasGroup->SetAlpha(calendarDay < today ? 0.4f : 1);
    selectionObj->SetActive(calendarDay == today);
    return *this;
}

QuestDayComponent& QuestDayComponent::SetHidden() {
    container->SetActive(false);
    selectionObj->SetActive(false);
    return *this;
}

}  // namespace qv::quests
