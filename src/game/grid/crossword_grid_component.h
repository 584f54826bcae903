/*
 * Declares the grid and the three lists behind it: placeholders in layout order, the pool of
 * cells, and an entry for each cell in use. Entry i uses cell i of the pool, while placeholders
 * are indexed by row and column. The public pointers, range and templates have to be set before
 * Init, which relies on them.
 */
#pragma once

#include "core/registry/main_scene_context.h"
#include "core/util/min_max_int.h"
#include "game/grid/cell_component.h"
#include "game/grid/i_crossword_grid_component.h"

namespace qv {
class GridLayout;
class LayoutElement;
}  // namespace qv

namespace qv::game {

// Shows a crossword. Cells are made on demand and reused from level to level.
class CrosswordGridComponent final : public BaseBehaviour, public ICrosswordGridComponent {
public:
    // FitCells takes it off each cell's share of the room and then hands it to the layout as
    // spacing.
    static constexpr float kCellGap = 5;

    Vec2 CellSize() const override;
    Vec2 GetCellPosition(Point point) const override;

    void Init(ConcreteCrossword concreteTask, const std::vector<Letter>& rewardedLetters,
              Action onReady) override;
    void SetHighlighted(Point point) override;
    void SetHighlighted(Point point, const std::string& letter, bool animated) override;
    void SetCollected(Point point) override;
    void SetComplete(Point point, const std::string& letter) override;
    void SetCompleted() override;
    void ShakeWord(const std::vector<Letter>& map) override;
    void ToDefault() override;
    void Hide() override;
    Routine WaitRandomLetterHint(Point point, std::string letter) override;
    Routine WaitFlowerHint(Point point, std::string letter) override;
    void FlowerHint(Point point, const std::string& letter) override;
    Routine WaitMagnifierHint(Letter letter) override;

    // Null where there is none.
    const CellComponent* CellAt(Point point) const;

    // The window has changed shape, and the cells have their new size and places.
    Signal<> OnRefitted;

    // Init and Hide both fade it, and each stops the other's fade first.
    CanvasGroup* canvasGroup = nullptr;
    GridLayout* grid = nullptr;
    // Parent of the cells that are not in use, which wait here for the next crossword.
    Node* hiddenTr = nullptr;
    // Limits the side of a cell once the gap has been taken off.
    MinMaxInt cellSizeRange;
    Template<CellComponent> silentCellPref;
    Template<CellComponent> vfxCellPref;  // answers a tap; used while there are definitions to open

private:
    struct CellInfo {
        Letter letter;
        CellComponent* cell;
        CellFlags flags;

        Point Place() const { return letter.Point(); }
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void MakePlaceholders();
    void FitCells();
    void AddCell(const Letter& letter, const Letter* progress, bool isRewarded);
    CellComponent& TakeCell(Node& placeholder);
    void ParkCells();
    float DelayOf(const Letter& letter) const;

    // Null where there is no cell. The result points into _currentCrossword and must not be kept
    // across an Init.
    CellInfo* Find(Point point);
    CellComponent* Highlight(Point point);
    // onShown also runs when there is no cell, or when another crossword has replaced this one.
    void Reveal(Point point, const std::string& letter, CellStateType hint, Action onShown);
    Routine WaitReveal(Point point, std::string letter, CellStateType hint);

    Service<IMainSceneContext> _mainSceneContext;
    std::vector<CellComponent*> _cellComponents;
    std::vector<LayoutElement*> _placeholders;
    // Stays filled after Hide; the next Init empties it.
    std::vector<CellInfo> _currentCrossword;
    int _columns = 0;
    int _rows = 0;
    Vec2 _fittedArea;
    // Its parity picks the colour that starts, and its value tells a reveal which crossword it
    // belongs to.
    int _initCount = 0;
    bool _isDictEnable = false;
};

}  // namespace qv::game
