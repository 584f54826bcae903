/*
 * Puts the caller's text, numbers and click actions into the notices that take them, and connects
 * the update dialog's second button alongside whatever DialogComponent connects.
 */
#include "features/notices/notices.h"

namespace qv::notices {

IMessageDialog& MessageDialog::Set(std::string textTerm, Action action, TextParams textParams) {
    // The term goes in first, so that the parameters are applied to the new text.
    messageTf->SetText(textTerm).Apply(textParams);
    OnClick = std::move(action);
    return *this;
}

IFlowerUnavailableDialog& FlowerUnavailableDialog::SetCondition(int level) {
    messageTf->Apply(ValueParam(level));
    return *this;
}

IVersionUpdateDialog& VersionUpdateDialog::SetClick(Action onClick) {
    OnClick = std::move(onClick);
    return *this;
}

void VersionUpdateDialog::AddListeners() {
    DialogComponent::AddListeners();
    cancelBtn->ClickAction.Add(this, &VersionUpdateDialog::OnCancelButton);
}

void VersionUpdateDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    cancelBtn->ClickAction.Remove(this, &VersionUpdateDialog::OnCancelButton);
}

}  // namespace qv::notices
