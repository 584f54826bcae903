/*
 * Spells the word being drawn in a row of cells and plays the row's animations. Init chooses how
 * many of the ready-made cells take part and keeps them in _activeCells, which the setters and the
 * cell-by-cell routines walk. Append, RemoveLast and Clear all lead to SetInput, the one place
 * where _input changes and is written to the cells.
 */
#include "features/minigames/tasks/word_cell_preview_component.h"

#include "core/util/transform_util.h"
#include "engine/base/utf8.h"
#include "engine/tween/tween.h"

namespace qv::minigames {

namespace {

constexpr double kCellStep = 0.05;

float CellSizeFor(int count) {
    // Longer words get smaller cells to fit the row: six of 150 take 900, seven of 120 take 840
    // and eight of 100 take 800.
    if (count == 7) return 120;
    return count == 8 ? 100 : 150;
}

}  // namespace

Vec2 WordCellPreviewComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(GetNode());
}

void WordCellPreviewComponent::Init(int cellMaxCount) {
    _activeCells.clear();
    for (SimpleCellComponent* cell : cellComponents) {
        // For a count of 5 and eight cells, the first five are used and the other three switched
        // off.
        const bool isUsed = std::ssize(_activeCells) < cellMaxCount;
        cell->SetSize(Vec2::All(CellSizeFor(cellMaxCount))).SetHidden().GetNode().SetActive(isUsed);
        if (isUsed) _activeCells.push_back(cell);
    }
    // Comes after the cells are chosen, so that the new row is the one wiped of the last word.
    // Empty input makes no sound.
    Clear();
}

void WordCellPreviewComponent::RemoveLast() {
    // The lower bound keeps an empty word from asking for a length of -1.
    SetInput(unicode::Substring(_input, 0, std::max(unicode::Length(_input) - 1, 0)));
}

void WordCellPreviewComponent::SetInput(std::string input) {
    // The exchange hands back the old word, so its length can be compared after _input holds the
    // new one.
    const int oldLength = unicode::Length(std::exchange(_input, std::move(input)));
    for (int i = 0; SimpleCellComponent * cell : _activeCells)
        cell->SetValue(unicode::Substring(_input, i++, 1));

    const int length = unicode::Length(_input);
    // Returning here keeps the note index from becoming -1. Growing from two letters to three
    // plays note 2 of the upward set, and dropping from four to three plays note 2 of the downward
    // set.
    if (length == 0) return;
    (oldLength < length ? selectionSoundsUp : selectionSoundsDown)->Play(length - 1);
    _tools->Vibration()->Play(HapticTypes::Selection);
}

void WordCellPreviewComponent::SetCommonState() {
    for (SimpleCellComponent* cell : _activeCells) cell->SetCommonState();
}

WordCellPreviewComponent& WordCellPreviewComponent::SetCorrectState() {
    for (SimpleCellComponent* cell : _activeCells) cell->SetCorrectState();
    return *this;
}

WordCellPreviewComponent& WordCellPreviewComponent::SetFailState() {
    for (SimpleCellComponent* cell : _activeCells) cell->SetFailState();
    return *this;
}

// These three walk a copy, which an Init in the meantime cannot pull from under them.

Routine WordCellPreviewComponent::WaitShow() {
    for (SimpleCellComponent* cell : std::vector(_activeCells)) {
        cell->SetCommonState().PlayShow();
        // In a row of five the last cell starts at about 0.2 seconds and the routine ends at 0.25,
        // with that cell's fade running until 0.45.
        co_await WaitSeconds(kCellStep);
    }
}

Routine WordCellPreviewComponent::WaitHide() {
    for (SimpleCellComponent* cell : std::vector(_activeCells)) {
        cell->PlayHide();
        co_await WaitSeconds(kCellStep);
    }
}

Routine WordCellPreviewComponent::WaitPlaySuccess() {
    for (SimpleCellComponent* cell : std::vector(_activeCells)) {
        cell->PlayBlink();
        // Blinks start a frame apart, much closer together than the steps of WaitShow.
        co_await NextFrame();
    }
}

Routine WordCellPreviewComponent::WaitPlayFail() {
    // Shakes the row as a whole and waits for the shake to end.
    co_await tween::PunchPosition(GetNode(), {-10, 0}, 0.5f);
}

}  // namespace qv::minigames
