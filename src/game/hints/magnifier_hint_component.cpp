/*
 * Places the targets and the cancel button, then switches the overlay on; a pick and a cancel both
 * switch it off.
 */
#include "game/hints/magnifier_hint_component.h"

namespace qv::game {

void MagnifierHintComponent::Show(const std::vector<CellHintHelper>& settings, Vec2 buttonPos) {
    targets.Set(settings, [this] { SetActive(false); });
    cancelBtn->GetNode().SetPosition(buttonPos);
    SetActive(true);
    description->Show();
}

void MagnifierHintComponent::OnCancelClick() {
    SetActive(false);
    OnCancel.Invoke();
}

}  // namespace qv::game
