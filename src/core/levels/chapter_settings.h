#pragma once

#include "core/levels/game_result.h"
#include "core/rewards/reward.h"
#include "core/skins/skin.h"

namespace qv {

// A level that is shown by a view of its own instead of the level screen.
struct TaskSettingsModel {
    int taskId = 0;              // the level's number inside the chapter
    std::string tutorialPrefab;  // the view's name, which the launcher resolves; empty for none
    QV_FIELDS(taskId, tutorialPrefab)
};
using TaskSettings = TaskSettingsModel;

struct ChapterSettingsModel {
    int chapterId = 0;
    Reward chapterReward;  // paid when the chapter is completed
    Reward taskReward;     // paid for each level
    std::optional<SkinAssetModel> skinAsset;
    std::vector<TaskSettingsModel> taskSettings;
    QV_FIELDS(chapterId, chapterReward, taskReward, skinAsset, taskSettings)

    // Null for an ordinary level.
    const TaskSettings* FindTaskSettings(int taskId) const;
};
using ChapterSettings = ChapterSettingsModel;

// Null when that chapter has no row.
const ChapterSettings* FindChapterSettings(const std::vector<ChapterSettings>& rows, int chapterId);

// What a finished level earns besides its bonus words: its chapter's gift after the chapter's last level,
// its own reward after any other. Worth nothing when the chapter has no row or the reward is below 1.
Reward LevelReward(const std::vector<ChapterSettings>& rows, const GameResult& result);

}  // namespace qv
