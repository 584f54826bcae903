#pragma once

#include "game/grid/crossword_grid_component.h"

namespace qv::game {

// It places `root` itself, above the wheel in a kit::SafeArea (play_geometry.h).
CrosswordGridComponent& BuildCrosswordGrid(Node& root);

// A cell that does not answer a tap by itself. It starts hidden.
CellComponent& BuildCell(Node& root);

}  // namespace qv::game
