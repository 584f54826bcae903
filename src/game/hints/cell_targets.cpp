/*
 * Lays one button over each cell, reusing the buttons of earlier calls.
 */
#include "game/hints/cell_targets.h"

namespace qv::game {

void CellTargets::Set(const std::vector<CellHintHelper>& cells, const Action& onPicked) {
    // All are reset first, so with five buttons and three cells the last two stay hidden and
    // without listeners.
    for (ButtonBehaviour* button : _buttons) {
        button->RemoveClickListeners();
        button->HideImmediately();
    }
    while (_buttons.size() < cells.size()) _buttons.push_back(&contentTr->Instantiate("Target", buttonPref));

    for (std::size_t i = 0; i < cells.size(); ++i) {
        ButtonBehaviour& button = *_buttons[i];
        button.GetNode().Place(anchor::kCenter, {}, cells[i].size).SetPosition(cells[i].position);
        // Holds copies, because the tap comes after Set has returned.
        button.ClickAction.Add([action = cells[i].action, onPicked] {
            Call(action);
            Call(onPicked);
        });
        button.ShowImmediately();
    }
}

}  // namespace qv::game
