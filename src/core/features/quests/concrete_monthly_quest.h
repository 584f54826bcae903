#pragma once

#include "core/features/quests/quest_progress.h"
#include "core/time/date_time.h"

namespace qv {

// The month's content together with the player's progress, for one day. It reads the live record, so
// the content and the record must outlive it. Every rollover expires it and makes a new one.
class ConcreteMonthlyQuestModel {
public:
    ConcreteMonthlyQuestModel(const MonthlyQuestsModel& content, const QuestsMonthProgress& progress,
                              DateTime today, bool isMonthlyBadgeShown)
        : _content(&content),
          _progress(&progress),
          _today(today),
          _isMonthlyBadgeShown(isMonthlyBadgeShown) {}

    DateTime Today() const { return _today; }
    bool IsExpired() const { return _isExpired; }
    void SetExpired() { _isExpired = true; }
    bool IsMonthlyQuestsBadgeShown() const { return _isMonthlyBadgeShown; }
    void SetMonthlyBadgeShown() { _isMonthlyBadgeShown = true; }

    const std::vector<DailyQuests>& MonthlyQuests() const { return _content->dailyQuests; }
    const std::vector<MonthlyQuestReward>& MonthlyRewards() const { return _content->monthlyRewards; }

    // The earlier days only.
    const std::vector<DailyQuestsProgress>& MonthlyQuestsProgress() const {
        return _progress->questsProgress;
    }
    const std::vector<QuestRewardProgress>& MonthlyRewardProgress() const {
        return _progress->rewardsProgress;
    }

    // Today's; null on a day without quests.
    const DailyQuestsProgress* GetDailyProgress() const;

    // The stars of the month, today's included; 0 on a day without quests.
    int GetStartsCount() const;

    // Unlocked and not yet claimed.
    bool CanClaim(const MonthlyQuestReward& pack) const;

    bool HaveUncollectedDailyRewards() const;
    bool HaveUncollectedMonthlyRewards() const;
    bool CanShowIconBadge() const { return HaveUncollectedDailyRewards() || HaveUncollectedMonthlyRewards(); }

private:
    const MonthlyQuestsModel* _content;
    const QuestsMonthProgress* _progress;
    DateTime _today;
    bool _isMonthlyBadgeShown;
    bool _isExpired = false;
};
using ConcreteMonthlyQuest = ConcreteMonthlyQuestModel;

}  // namespace qv
