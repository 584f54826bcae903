/*
 * Keeps the month's record in step with the calendar and the content. RollOver starts a new month
 * when the stored date lies in another one, archives the day that has passed and opens today's.
 * Validate fits a loaded record to the current content. Both use ResumeArchivedDay, which brings a
 * day back if it was archived before.
 */
#include "features/quests/rules/quests_data.h"

#include "core/time/time_util.h"
#include "core/util/collection_util.h"

namespace qv::quests {

DateTime QuestsData::GetStoredDate() const {
    // MinValue lies in no month of play, so a record that was never rolled starts its first month.
    return todayUtc > 0 ? TimeUtil::ToLocalTime(TimeUtil::ToDateTimeUtc(todayUtc)) : DateTime::MinValue();
}

bool QuestsData::IsInMonthOf(DateTime date) const {
    const DateTime stored = GetStoredDate();
    return stored.Year() == date.Year() && stored.Month() == date.Month();
}

void QuestsData::Validate(const std::vector<DailyQuests>& days) {
    const auto follow = [&days](DailyQuestsProgress& progress) {
        const DailyQuests* content = CollectionUtil::FindBy(days, &DailyQuests::day, progress.day);
        if (content) progress.Validate(*content);
        return content != nullptr;
    };
    for (DailyQuestsProgress& archived : questsProgress) follow(archived);
    // An archived day without content keeps its stars, but a current day without content is
    // dropped.
    if (currentProgress && !follow(*currentProgress)) currentProgress.reset();
    if (currentProgress) ResumeArchivedDay(currentProgress->day);
}

bool QuestsData::RollOver(const MonthlyQuests& content, DateTime today, bool isUnlocked) {
    if (!IsInMonthOf(today)) InitMonthlyQuest(today, content.monthlyRewards);

    // Right after InitMonthlyQuest the stored day is today, so this is false, and the missing
    // current progress is what lets the day begin.
    const bool isLaterDay = GetStoredDate().Day() < today.Day();
    if (currentProgress && !isLaterDay && currentProgress->day >= today.Day()) return false;
    if (isUnlocked) SetCurrentProgressPassed();
    if (currentProgress && !isLaterDay) return false;

    currentProgress.reset();
    if (const auto* day = CollectionUtil::FindBy(content.dailyQuests, &DailyQuests::day, today.Day()))
        InitNewDailyQuests(today, *day);
    return true;
}

void QuestsData::InitMonthlyQuest(DateTime today, const std::vector<MonthlyQuestReward>& packs) {
    todayUtc = TimeUtil::ToSecondsUts(today);
    currentProgress.reset();
    questsProgress.clear();
    rewardsProgress.clear();
    for (const MonthlyQuestReward& pack : packs) rewardsProgress.push_back({.id = pack.id});
}

void QuestsData::SetCurrentProgressPassed() {
    if (!currentProgress) return;
    if (CollectionUtil::FindBy(questsProgress, &DailyQuestsProgress::day, currentProgress->day)) return;
    questsProgress.push_back(*std::exchange(currentProgress, std::nullopt));
}

void QuestsData::InitNewDailyQuests(DateTime today, const DailyQuests& content) {
    todayUtc = TimeUtil::ToSecondsUts(today);
    currentProgress.emplace().Set(content);
    ResumeArchivedDay(content.day);
    // Comes last, as the resumed day may have been made from older content than this.
    currentProgress->Validate(content);
}

// A day is never both current and archived, or its stars would count twice.
void QuestsData::ResumeArchivedDay(int day) {
    const auto archived = std::ranges::find(questsProgress, day, &DailyQuestsProgress::day);
    if (archived == questsProgress.end()) return;
    // Whatever currentProgress held is replaced. The move must come before erase, which destroys
    // the element.
    currentProgress = std::move(*archived);
    questsProgress.erase(archived);
}

}  // namespace qv::quests
