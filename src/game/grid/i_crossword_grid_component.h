#pragma once

#include "core/levels/level_progress.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "game/grid/cell_state.h"

namespace qv::game {

// In the main scene's context while a crossword is shown.
class IGridComponent {
public:
    virtual ~IGridComponent() = default;

    virtual Vec2 CellSize() const = 0;

    // In canvas space; zero where there is no cell.
    virtual Vec2 GetCellPosition(Point point) const = 0;
};

// Whatever is asked of a point without a cell does nothing, and a routine ends at once.
class ICrosswordGridComponent : public virtual IGridComponent {
public:
    // `rewardedLetters` are the cells that still carry a coin.
    virtual void Init(ConcreteCrossword concreteTask, const std::vector<Letter>& rewardedLetters,
                      Action onReady) = 0;

    virtual void SetHighlighted(Point point) = 0;
    virtual void SetHighlighted(Point point, const std::string& letter, bool animated) = 0;
    virtual void SetCollected(Point point) = 0;
    virtual void SetComplete(Point point, const std::string& letter) = 0;
    virtual void SetCompleted() = 0;
    virtual void ShakeWord(const std::vector<Letter>& map) = 0;

    // ToDefault hides every cell at once; Hide fades the grid away.
    virtual void ToDefault() = 0;
    virtual void Hide() = 0;

    // The letter appears when the hint's animation is over.
    virtual Routine WaitRandomLetterHint(Point point, std::string letter) = 0;
    virtual Routine WaitFlowerHint(Point point, std::string letter) = 0;
    virtual void FlowerHint(Point point, const std::string& letter) = 0;
    virtual Routine WaitMagnifierHint(Letter letter) = 0;

    Signal<const Letter&, CellFlags> OnCellClicked;
};

}  // namespace qv::game
