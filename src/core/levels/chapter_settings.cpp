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

}  // namespace qv
