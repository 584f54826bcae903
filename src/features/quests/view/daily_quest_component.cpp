/*
 * Fills the panel from the month's progress and turns clicks into signals. SetProgress can be
 * called again after a change, since it sets the rows anew, and FillRow gives a row the click that
 * suits its state: none, collect or play.
 */
#include "features/quests/view/daily_quest_component.h"

#include <fmt/format.h>

#include "core/util/collection_util.h"
#include "ui/localization/calendar_texts.h"

namespace qv::quests {

void DailyQuestComponent::AddListeners() {
    monthlyBtn->ClickAction.Add(this, [this] { OnMonthlyBtnClick.Invoke(); });
}

void DailyQuestComponent::RemoveListeners() {
    monthlyBtn->ClickAction.RemoveAll(this);
}

DailyQuestComponent& DailyQuestComponent::SetProgress(const ConcreteMonthlyQuest& month) {
    // Without daily progress an empty one stands in, which hides the rows.
    const DailyQuestsProgress today =
        month.GetDailyProgress() ? *month.GetDailyProgress() : DailyQuestsProgress{};
    todayTf->Apply(ValueParam(DayTitle(month.Today())));
    starsTf->Apply(ValueParam(fmt::format("{}/{}", today.GetStarsCount(), today.quests.size())));

    const DailyQuests* content = CollectionUtil::FindBy(month.MonthlyQuests(), &DailyQuests::day, today.day);
    for (std::size_t i = 0; i < questStateComponents.size(); ++i) {
        // Rows follow the order of the progress, and the content is found by id; a quest that the
        // content lacks leaves its row hidden.
        const Quest* quest =
            content && i < today.quests.size()
                ? CollectionUtil::FindBy(content->quests, &Quest::questId, today.quests[i].questId)
                : nullptr;
        if (quest) FillRow(*questStateComponents[i], *quest, today.quests[i]);
        questStateComponents[i]->GetNode().SetActive(quest != nullptr);
    }

    // The first star ever earned points the way to the calendar.
    const bool isFirstStar = !month.IsMonthlyQuestsBadgeShown() && today.GetStarsCount() > 0;
    monthlyBadgeObj->SetActive(isFirstStar || month.HaveUncollectedMonthlyRewards());
    return *this;
}

void DailyQuestComponent::FillRow(QuestStateComponent& row, const Quest& quest,
                                  const QuestProgress& progress) {
    row.SetProgress(quest, progress);
    if (progress.isClaimed) {
        row.SetClick(nullptr);
    } else if (progress.IsCompleted()) {
        // The quest is copied, so the click doesn't depend on the month passed to SetProgress.
        row.SetClick([this, &row, quest] { OnQuestRewardCollectEvent.Invoke(row, quest); });
    } else {
        row.SetClick([this, quest] { OnQuestButtonEvent.Invoke(quest); });
    }
}

}  // namespace qv::quests
