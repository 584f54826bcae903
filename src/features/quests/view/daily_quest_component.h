/*
 * Shows one quest per row and reports clicks through its signals, leaving play and payment to the
 * listeners.
 */
#pragma once

#include "core/features/quests/concrete_monthly_quest.h"
#include "features/quests/view/quest_state_component.h"

namespace qv::quests {

// The dialog's panel with today's quests.
class DailyQuestComponent final : public BaseBehaviour {
public:
    DailyQuestComponent& SetProgress(const ConcreteMonthlyQuest& month);
    // Reads the node itself, so it tells what SetProgress last put there.
    bool IsMonthlyBadgeShown() const { return monthlyBadgeObj->IsActive(); }

    Signal<> OnMonthlyBtnClick;
    Signal<const Quest&> OnQuestButtonEvent;
    Signal<QuestStateComponent&, const Quest&> OnQuestRewardCollectEvent;

    TextFieldBehaviour* todayTf = nullptr;
    TextFieldBehaviour* starsTf = nullptr;
    ButtonBehaviour* monthlyBtn = nullptr;
    Node* monthlyBadgeObj = nullptr;
    // Quests beyond the number of rows are not shown.
    std::vector<QuestStateComponent*> questStateComponents;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void FillRow(QuestStateComponent& row, const Quest& quest, const QuestProgress& progress);
};

}  // namespace qv::quests
