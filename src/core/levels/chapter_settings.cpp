/*
 * Finds settings rows by id and works out what a finished level pays. LevelReward looks up the
 * chapter's row, then picks one of its two rewards by isChapterComplete. The Find functions return
 * pointers into the stored rows, while the reward is a copy.
 */
#include "core/levels/chapter_settings.h"

#include <algorithm>

namespace qv {

const TaskSettings* ChapterSettingsModel::FindTaskSettings(int taskId) const {
    const auto found = std::ranges::find(taskSettings, taskId, &TaskSettings::taskId);
    return found == taskSettings.end() ? nullptr : &*found;
}

const ChapterSettings* FindChapterSettings(const std::vector<ChapterSettings>& rows, int chapterId) {
    const auto found = std::ranges::find(rows, chapterId, &ChapterSettings::chapterId);
    return found == rows.end() ? nullptr : &*found;
}

Reward LevelReward(const std::vector<ChapterSettings>& rows, const GameResult& result) {
    const ChapterSettings* row = FindChapterSettings(rows, result.chapterId);
    if (!row) return {};
    // One or the other, never the sum: with a chapter reward of 50 and a task reward of 5, the
    // last level pays 50.
    const Reward& reward = result.isChapterComplete ? row->chapterReward : row->taskReward;
    return reward.amount >= 1 ? reward : Reward{};
}

}  // namespace qv
