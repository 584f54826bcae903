/*
 * Counts quest progress and keeps a day's stored quests in step with its content, matching them by
 * position.
 */
#include "core/features/quests/quest_progress.h"

#include <algorithm>

#include "core/util/math_util.h"

namespace qv {

void QuestProgressModel::IncreaseAmount(int amount) {
    // The sum saturates before it is capped, so a huge amount can't wrap round: 7 plus 5 with a
    // target of 10 gives 10.
    currentAmount = std::max(0, std::min(MathUtil::SaturatingAdd(currentAmount, amount), targetAmount));
}

void DailyQuestsProgressModel::Set(const DailyQuests& content) {
    day = content.day;
    quests.clear();
    for (const Quest& quest : content.quests) quests.push_back(QuestProgress::For(quest));
}

void DailyQuestsProgressModel::Validate(const DailyQuests& content) {
    if (day != content.day || quests.size() != content.quests.size()) return Set(content);
    for (std::size_t i = 0; i < quests.size(); ++i) {
        // Only the id is compared, so a quest whose target alone changed keeps its old target and
        // count.
        if (quests[i].questId != content.quests[i].questId) quests[i] = QuestProgress::For(content.quests[i]);
    }
}

int DailyQuestsProgressModel::GetStarsCount() const {
    return static_cast<int>(std::ranges::count_if(quests, &QuestProgress::IsCompleted));
}

}  // namespace qv
