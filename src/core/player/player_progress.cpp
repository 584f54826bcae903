/*
 * Finds, adds and replaces the progress entries by language, and sets up a fresh progress when a
 * crossword begins. Reading the active entry and replacing an entry share EntryOf, which keeps
 * these paths from adding a second entry for a language.
 */
#include "core/player/player_progress.h"

#include <algorithm>

#include "core/util/math_util.h"

namespace qv {

namespace {

// Adding may reallocate the vector, which invalidates references and pointers into the other
// entries.
LocalizedProgress& EntryOf(std::vector<LocalizedProgress>& entries, SystemLanguage language) {
    const auto found = std::ranges::find(entries, language, &LocalizedProgress::language);
    return found == entries.end() ? entries.emplace_back(LocalizedProgress{.language = language}) : *found;
}

}  // namespace

void LocalizedProgressModel::StartTask(int chapterId, const Crossword& crossword) {
    // Goes from 7 to 8, say, before the progress is replaced.
    tasksCount = MathUtil::SaturatingAdd(tasksCount, 1);
    FixTask(chapterId, crossword);
}

void LocalizedProgressModel::FixTask(int chapterId, const Crossword& crossword) {
    progress = ChapterProgressModel(chapterId, crossword);
}

// Adds up the languages, not just the active one.
int PlayerProgressModel::GetTasksCountSum() const {
    int sum = 0;
    for (const LocalizedProgress& entry : localizedProgress)
        sum = MathUtil::SaturatingAdd(sum, entry.tasksCount);
    return sum;
}

LocalizedProgress& PlayerProgressModel::GetLocalizedProgress() {
    return EntryOf(localizedProgress, activeLanguage);
}

void PlayerProgressModel::UpdateProgress(LocalizedProgress entry) {
    // The language is read to find the place before the entry is moved from.
    LocalizedProgress& place = EntryOf(localizedProgress, entry.language);
    place = std::move(entry);
}

}  // namespace qv
