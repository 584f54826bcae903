/*
 * Shows how many of the day's needed wins the player has, and passes a tap on the button to
 * whoever opened the dialog. One Set takes the callback, the other the numbers, and both return
 * the dialog so that calls can be chained. The callback waits in a signal and runs once the dialog
 * has hidden, not at the tap.
 */
#include "features/prize_wheel/wonder_wheel_status_dialog.h"

#include <fmt/format.h>

#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/util/math_util.h"

namespace qv::prize_wheel {

void WonderWheelStatusDialog::AddListeners() {
    DialogComponent::AddListeners();
    nextBtn->ClickAction.Add(this, &WonderWheelStatusDialog::OnNextButton);
}

void WonderWheelStatusDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    nextBtn->ClickAction.RemoveAll(this);
}

IWonderWheelStatusDialog& WonderWheelStatusDialog::Set(Action onLevelButton) {
    _onNextBtn.Add(std::move(onLevelButton));
    return *this;
}

IWonderWheelStatusDialog& WonderWheelStatusDialog::Set(const IWonderWheelController& controller,
                                                       int nextLevel) {
    const int won = controller.TodayWinCount();
    const int needed = controller.WinCountCondition();
    // With 2 wins of 5 the counter reads "2/5" and the message gets 3, the wins still to go.
    countTf->Apply(ValueParam(fmt::format("{}/{}", won, needed)));
    messageTf->Apply(ValueParam(MathUtil::SaturatingSubtract(needed, won)));
    levelTf->Apply(ValueParam(nextLevel));
    progressBar->SetFillAmount(MathUtil::Normalize(won, needed));
    return *this;
}

// What one screen asked for must not run when the dialog next opens over another.
void WonderWheelStatusDialog::OnWillShow() {
    OnHideComplete.Add(this, [this] { _onNextBtn.Clear(); });
}

void WonderWheelStatusDialog::OnNextButton() {
    // The exchange empties the signal at the tap, so the clearing set up in OnWillShow cannot drop
    // the callback, whichever handler runs first. A second tap during the hide finds nothing left
    // to take.
    OnHideComplete.Add(this, [taken = std::exchange(_onNextBtn, {})] { taken.Invoke(); });
    Hide();
}

}  // namespace qv::prize_wheel
