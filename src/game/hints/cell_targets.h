#pragma once

#include <vector>

#include "core/view/button_behaviour.h"

namespace qv::game {

// One cell that the magnifier can open, in canvas space.
struct CellHintHelper {
    Vec2 size;
    Vec2 position;
    Action action;
};

// The buttons that a picker lays over the grid. They are made on demand and kept.
class CellTargets {
public:
    // A tap runs the cell's action and then `onPicked`.
    void Set(const std::vector<CellHintHelper>& cells, const Action& onPicked);

    Template<ButtonBehaviour> buttonPref;
    Node* contentTr = nullptr;

private:
    std::vector<ButtonBehaviour*> _buttons;
};

}  // namespace qv::game
