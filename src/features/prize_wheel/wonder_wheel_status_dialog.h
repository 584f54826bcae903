/*
 * Declares the dialog that shows progress towards the wheel, with the widgets it writes to and the
 * callback it keeps for its button.
 */
#pragma once

#include "core/features/wonder_wheel/wonder_wheel_dialogs.h"
#include "core/view/text_field_behaviour.h"
#include "ui/dialogs/dialog_component.h"
#include "ui/widgets/progress_bar.h"

namespace qv::prize_wheel {

class WonderWheelStatusDialog final : public DialogComponent, public IWonderWheelStatusDialog {
public:
    IWonderWheelStatusDialog& Set(Action onLevelButton) override;
    IWonderWheelStatusDialog& Set(const IWonderWheelController& controller, int nextLevel) override;

    // These widgets are used without a null check, so they must be set before listeners are added
    // or numbers are given.
    TextFieldBehaviour* countTf = nullptr;
    TextFieldBehaviour* messageTf = nullptr;
    TextFieldBehaviour* levelTf = nullptr;
    ProgressBar* progressBar = nullptr;
    ButtonBehaviour* nextBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnNextButton();

    // Filled by Set, and emptied by a tap or by the end of the hide.
    Signal<> _onNextBtn;
};

}  // namespace qv::prize_wheel
