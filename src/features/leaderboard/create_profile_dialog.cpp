/*
 * Asks for a nickname and passes it on once. Typing runs through OnValueChanged, which strips
 * characters that are not allowed and shows the submit button when enough are left. The button and
 * the input's own submit both end in Submit.
 */
#include "features/leaderboard/create_profile_dialog.h"

#include "engine/scene/node.h"

namespace qv::leaderboard {

namespace {

bool IsAllowed(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.@").find(c) != std::string_view::npos;
}

}  // namespace

ICreateProfileDialog& CreateProfileDialog::Set(std::function<void(const std::string&)> onNameChanged) {
    _onNameChanged = std::move(onNameChanged);
    return *this;
}

void CreateProfileDialog::AddListeners() {
    DialogComponent::AddListeners();
    nameIf->OnValueChanged.Add(this, &CreateProfileDialog::OnValueChanged);
    nameIf->OnSubmit.Add(this, &CreateProfileDialog::Submit);
    submitBtn->ClickAction.Add(this, &CreateProfileDialog::Submit);
}

void CreateProfileDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    nameIf->OnValueChanged.RemoveAll(this);
    nameIf->OnSubmit.RemoveAll(this);
    submitBtn->ClickAction.RemoveAll(this);
}

void CreateProfileDialog::OnWillShow() {
    nameIf->SetText("");
    submitBtn->HideImmediately();
    OnShowComplete.Add(nameIf, &TextInput::Focus);
}

// Writing the cleaned text back comes here once more, and then finds nothing to change.
void CreateProfileDialog::OnValueChanged() {
    std::string name = nameIf->GetText();
    std::erase_if(name, [](char c) { return !IsAllowed(c); });
    nameIf->SetText(name);
    // The length is that of the cleaned text: "a b" becomes "ab", which is 2 and keeps the button
    // hidden.
    submitBtn->GetNode().SetActive(std::ssize(name) >= kShortestName);
}

void CreateProfileDialog::Submit() {
    const std::string name = nameIf->GetText();
    // The input can submit without the button, so the length is checked again here.
    if (std::ssize(name) < kShortestName) return;
    // The callback is taken out before it runs, so another submit during closing cannot run it
    // twice.
    Call(std::exchange(_onNameChanged, nullptr), name);
    Hide();
}

}  // namespace qv::leaderboard
