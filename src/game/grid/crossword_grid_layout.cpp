/*
 * Assembles the node trees of a cell and of the grid and connects their parts to the fields of the
 * components. The grid makes its cells later, through two templates that differ only in how the
 * button answers a tap.
 */
#include "game/grid/crossword_grid_layout.h"

#include "engine/canvas/hit_area.h"
#include "engine/layout/grid_layout.h"
#include "game/grid/cell_look.h"
#include "game/play_geometry.h"
#include "ui/buttons/button_component_ui.h"

namespace qv::game {

namespace {

CellComponent& BuildCellOfKind(Node& root, bool answersTap) {
    auto& cell = root.Add<CellComponent>();
    auto& button = root.Add<ButtonComponentUi>();
    button.isClickAnimEnable = answersTap;
    button.hapticType = answersTap ? HapticTypes::Selection : HapticTypes::None;
    cell.cellBtn = &button;

    Node& view = root.AddChild("View");
    view.Add<HitArea>();
    cell.container = &view;
    Node& stack = view.AddChild("Layers");
    auto& label = AddCellGlyph(view);
    cell.letterTf = &label;
    cell.glyph = label.textField;
    Node& top = view.AddChild("Hints");
    // Both nodes are children of this cell's view, so the references stay valid for as long as the
    // cell can ask for a layer.
    cell.makeView = [&stack, &top](CellStateType state) { return MakeCellView(state, stack, top); };
    return cell;
}

}  // namespace

CellComponent& BuildCell(Node& root) {
    return BuildCellOfKind(root, false);
}

CrosswordGridComponent& BuildCrosswordGrid(Node& root) {
    root.Fill(geometry::kGridMargins);
    auto& grid = root.Add<CrosswordGridComponent>();
    grid.canvasGroup = &root.Add<CanvasGroup>();
    grid.grid = &root.AddChild("Places").Add<GridLayout>();
    grid.hiddenTr = &root.AddChild("Spare").SetActive(false);
    // A crossword with few columns stops growing at 168, and one with very many keeps 40 even if
    // it outgrows its area.
    grid.cellSizeRange = {40, 168};
    grid.silentCellPref = BuildCell;
    grid.vfxCellPref = [](Node& node) -> auto& { return BuildCellOfKind(node, true); };
    return grid;
}

}  // namespace qv::game
