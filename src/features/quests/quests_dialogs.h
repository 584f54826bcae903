#pragma once

#include "core/dialogs/i_dialog.h"
#include "core/features/quests/quest.h"

namespace qv::quests {

using QuestSelectionDelegate = std::function<void(const Quest&)>;
using OnMonthlyQuestRewardDelegate = std::function<void(const MonthlyQuestReward&)>;

// What is set lasts for one opening. Without an active month the opening is cancelled.
class IQuestsDialog : public virtual IDialog {
public:
    virtual IQuestsDialog& SetOpenOnMonthlyPanel() = 0;
    virtual IQuestsDialog& SetSelectActiveQuestHandle(QuestSelectionDelegate handler) = 0;
    virtual IQuestsDialog& SetCollectQuestRewardHandle(QuestSelectionDelegate handler) = 0;
    virtual IQuestsDialog& SetCollectMonthlyRewardHandle(OnMonthlyQuestRewardDelegate handler) = 0;
};

// Unwraps a monthly pack that has been paid already, and closes by itself.
class IQuestsCollectRewardDialog : public virtual IDialog {
public:
    virtual IQuestsCollectRewardDialog& Set(const MonthlyQuestReward& pack) = 0;
};

}  // namespace qv::quests
