#pragma once

#include "core/features/quests/quest.h"

namespace qv {

struct QuestProgressModel {
    QuestId questId = QuestId::Quest01;
    int targetAmount = 0;  // as it was when the quest was handed out
    int currentAmount = 0;
    bool isClaimed = false;
    QV_FIELDS(questId, targetAmount, currentAmount, isClaimed)

    static QuestProgressModel For(const Quest& quest) { return {quest.questId, quest.targetAmount}; }

    bool IsCompleted() const { return currentAmount >= targetAmount; }
    bool CanClaim() const { return IsCompleted() && !isClaimed; }

    // The count stays between 0 and the target.
    void IncreaseAmount(int amount);
};
using QuestProgress = QuestProgressModel;

struct DailyQuestsProgressModel {
    int day = 0;
    std::vector<QuestProgressModel> quests;  // in the content's order
    QV_FIELDS(day, quests)

    // Starts that day afresh.
    void Set(const DailyQuests& content);

    // Follows changed content: a quest replaced in its place starts afresh, and so does the whole day if
    // its number or its count of quests differs.
    void Validate(const DailyQuests& content);

    int GetStarsCount() const;
};
using DailyQuestsProgress = DailyQuestsProgressModel;

struct QuestRewardProgressModel {
    int id = 0;  // of the monthly pack
    bool isClaimed = false;
    bool isReadyAnalyticsSend = false;  // its unlocking has been reported
    QV_FIELDS(id, isClaimed, isReadyAnalyticsSend)
};
using QuestRewardProgress = QuestRewardProgressModel;

// The month's part of the quests record, which derives from it and lists the fields.
struct QuestsMonthProgress {
    std::optional<DailyQuestsProgressModel> currentProgress;  // today
    std::vector<DailyQuestsProgressModel> questsProgress;     // the earlier days
    std::vector<QuestRewardProgressModel> rewardsProgress;
};

}  // namespace qv
