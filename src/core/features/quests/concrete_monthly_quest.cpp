/*
 * Works out stars and claimable rewards from the live progress record on each call. Nothing is
 * cached, so a new count or claim shows at the next question.
 */
#include "core/features/quests/concrete_monthly_quest.h"

#include "core/util/collection_util.h"

namespace qv {

// Points into the record's optional, so don't keep it across a change of day.
const DailyQuestsProgress* ConcreteMonthlyQuestModel::GetDailyProgress() const {
    return _progress->currentProgress ? &*_progress->currentProgress : nullptr;
}

int ConcreteMonthlyQuestModel::GetStartsCount() const {
    const DailyQuestsProgress* today = GetDailyProgress();
    if (!today) return 0;
    int stars = today->GetStarsCount();
    // Today is held apart from the earlier days and is added once: 2 stars today with 3 and 1
    // before give 6.
    for (const DailyQuestsProgress& day : MonthlyQuestsProgress()) stars += day.GetStarsCount();
    return stars;
}

bool ConcreteMonthlyQuestModel::CanClaim(const MonthlyQuestReward& pack) const {
    // A pack with no entry in the progress record can't be claimed, however many stars there are.
    const auto* state = CollectionUtil::FindBy(MonthlyRewardProgress(), &QuestRewardProgress::id, pack.id);
    return state && !state->isClaimed && pack.starsToUnlock <= GetStartsCount();
}

bool ConcreteMonthlyQuestModel::HaveUncollectedDailyRewards() const {
    const DailyQuestsProgress* today = GetDailyProgress();
    return today && std::ranges::any_of(today->quests, &QuestProgress::CanClaim);
}

bool ConcreteMonthlyQuestModel::HaveUncollectedMonthlyRewards() const {
    return std::ranges::any_of(MonthlyRewards(), [this](const auto& pack) { return CanClaim(pack); });
}

}  // namespace qv
