/*
 * Finds chapters and crosswords by number, in one linear pass each; among equal numbers the first
 * wins. The pointers returned lead into the searched vectors, so they hold only while those are
 * not changed.
 */
#include "core/levels/chapter.h"

#include <algorithm>

namespace qv {

int ChapterModel::MaxCrosswordLevel() const {
    // On an empty list max_element returns end(), which must not be dereferenced.
    return tasks.empty() ? 0 : std::ranges::max_element(tasks, {}, &Crossword::level)->level;
}

const Crossword* ChapterModel::FindCrossword(int crosswordLevel) const {
    const auto found = std::ranges::find(tasks, crosswordLevel, &Crossword::level);
    return found == tasks.end() ? nullptr : &*found;
}

const Chapter* FindChapter(const std::vector<Chapter>& chapters, int chapterId) {
    const auto found = std::ranges::find(chapters, chapterId, &Chapter::level);
    return found == chapters.end() ? nullptr : &*found;
}

}  // namespace qv
