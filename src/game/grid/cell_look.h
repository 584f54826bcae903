#pragma once

#include "game/grid/cell_views.h"
#include "ui/theme/kit.h"

// The pieces of a cell, which the letters that fly into the grid share with it. All of them follow the
// size of the node, whatever that is.
namespace qv::game {

float CellFontSize(Vec2 cellSize);

// The tile of a found word, in the accent colour.
void AddFilledTile(Node& parent);
LocalizedTextFieldComponent& AddCellGlyph(Node& parent);

// Null for a state without a view. Backgrounds and flashes stack in `stack`; the rest lie in `top`.
CellViewComponent* MakeCellView(CellStateType state, Node& stack, Node& top);

}  // namespace qv::game
