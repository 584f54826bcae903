#pragma once

#include "game/hints/cell_targets.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::game {

// The magnifier's picker: a target on each hidden cell, and a cancel button in the magnifier's place.
// A pick closes it at once and runs no hide handlers.
class IOpenLetterDialog : public virtual IDialog {
public:
    virtual IOpenLetterDialog* Set(const std::vector<CellHintHelper>& settings, Vec2 buttonPos,
                                   Action onCancel) = 0;
};

class OpenLetterDialog final : public DialogComponent, public IOpenLetterDialog {
public:
    IOpenLetterDialog* Set(const std::vector<CellHintHelper>& settings, Vec2 buttonPos,
                           Action onCancel) override;

    CellTargets targets;

private:
    void OnCreate() override;
    void OnWillShow() override;
    Routine ShowAnimation() override;
    Routine HideAnimation() override;
    void OnOkButton() override;
    void OnCancelButton() override { OnOkButton(); }
};

}  // namespace qv::game
