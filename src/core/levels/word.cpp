/*
 * The rules for clearing, completing and comparing words cell by cell. Cells are matched with
 * IsEqual, which ignores the flags, so a cell from the level set finds its played copy in saved
 * progress.
 */
#include "core/levels/word.h"

#include <algorithm>

namespace qv {

WordModel WordModel::Unplayed() const {
    WordModel copy = *this;
    copy.isComplete = false;
    for (LetterModel& cell : copy.map) cell.isOpened = cell.isCompleted = false;
    return copy;
}

bool WordModel::IsReadyToComplete() const {
    // Opened and completed cells count alike: one from a hint and two from crossing words make a
    // three-letter word ready.
    return !isComplete && std::ranges::all_of(map, &LetterModel::IsRevealed);
}

bool WordModel::IsValid(const std::vector<Letter>& cells) const {
    const auto isAmongCells = [&cells](const Letter& own) {
        return std::ranges::any_of(cells, [&own](const Letter& cell) { return cell.IsEqual(own); });
    };
    // Only this word's own cells are looked for, so the size check is what turns down a list with
    // extra ones.
    return map.size() == cells.size() && std::ranges::all_of(map, isAmongCells);
}

void WordModel::SetComplete() {
    isComplete = true;
    for (LetterModel& cell : map) cell.SetComplete();
}

bool WordModel::TryCompleteLetter(const Letter& cell) {
    const auto own = std::ranges::find_if(map, [&cell](const Letter& each) { return each.IsEqual(cell); });
    if (own == map.end()) return false;
    own->SetComplete();
    return true;
}

}  // namespace qv
