#pragma once

#include "core/levels/level_progress.h"
#include "core/localization/system_language.h"

namespace qv {

// How far the player has come in one language's level set.
struct LocalizedProgressModel {
    SystemLanguage language = SystemLanguage::English;
    int tasksCount = 0;  // crosswords started, and so the level number that the player sees
    std::optional<ChapterProgressModel> progress;
    QV_FIELDS(language, tasksCount, progress)

    // Both put a fresh progress in the place of the old one; only the first counts a level.
    void StartTask(int chapterId, const Crossword& crossword);
    void FixTask(int chapterId, const Crossword& crossword);
};
using LocalizedProgress = LocalizedProgressModel;

struct PlayerProgressModel {
    static constexpr std::string_view kKey = "modules.game.player.models.PlayerProgressModel";

    SystemLanguage activeLanguage = SystemLanguage::English;
    std::vector<LocalizedProgressModel> localizedProgress;
    QV_FIELDS(activeLanguage, localizedProgress)

    int GetTasksCountSum() const;

    // The active language's entry; an empty one is added if there is none.
    LocalizedProgress& GetLocalizedProgress();

    // Replaces the entry of the same language, or adds it.
    void UpdateProgress(LocalizedProgress entry);
};
using PlayerProgress = PlayerProgressModel;

}  // namespace qv
