#pragma once

#include "core/features/quests/quest_id.h"
#include "core/rewards/reward.h"

namespace qv {

struct QuestModel {
    QuestId questId = QuestId::Quest01;
    QuestIntent questIntent = QuestIntent::None;
    int targetAmount = 0;
    int coinsReward = 0;
    QV_FIELDS(questId, questIntent, targetAmount, coinsReward)
};
using Quest = QuestModel;

struct DailyQuestsModel {
    std::string dayTxt;  // a label for whoever edits the content
    int day = 0;         // of the month
    std::vector<QuestModel> quests;
    QV_FIELDS(dayTxt, day, quests)
};
using DailyQuests = DailyQuestsModel;

// A gift pack of the calendar. Each completed quest of the month is one star.
struct MonthlyQuestRewardModel : RewardsPack {
    int starsToUnlock = 0;
    QV_FIELDS(id, starsToUnlock, rewards)
};
using MonthlyQuestReward = MonthlyQuestRewardModel;

// The same content serves every month.
struct MonthlyQuestsModel {
    std::vector<DailyQuestsModel> dailyQuests;
    std::vector<MonthlyQuestRewardModel> monthlyRewards;
    QV_FIELDS(dailyQuests, monthlyRewards)
};
using MonthlyQuests = MonthlyQuestsModel;

}  // namespace qv
