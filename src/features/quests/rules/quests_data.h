#pragma once

#include <cstdint>

#include "core/features/quests/quest_progress.h"
#include "core/time/date_time.h"

namespace qv::quests {

// The stored record: one month of the player's quests.
struct QuestsData : QuestsMonthProgress {
    static constexpr std::string_view kKey = "modules.game.features.quests.controllers.QuestsComponent+Data";

    bool isIconBadgeShown = false;     // only kept for the stored format
    bool isMonthlyBadgeShown = false;  // the player has found the calendar; outlasts the month
    std::int64_t todayUtc = 0;         // Unix seconds of the local midnight last rolled to
    QV_FIELDS(isIconBadgeShown, isMonthlyBadgeShown, todayUtc, currentProgress, questsProgress,
              rewardsProgress)

    DateTime GetStoredDate() const;
    bool IsInMonthOf(DateTime date) const;

    // Follows content that an update has changed.
    void Validate(const std::vector<DailyQuests>& days);

    // Moves on to `today`, and tells whether anything changed. Yesterday's stars are kept only for a player
    // who has reached the quests. A day that the content lacks leaves no current progress, and a clock
    // set back within the month changes nothing.
    bool RollOver(const MonthlyQuests& content, DateTime today, bool isUnlocked);

private:
    void InitMonthlyQuest(DateTime today, const std::vector<MonthlyQuestReward>& packs);
    void SetCurrentProgressPassed();
    void InitNewDailyQuests(DateTime today, const DailyQuests& content);
    void ResumeArchivedDay(int day);
};

}  // namespace qv::quests
