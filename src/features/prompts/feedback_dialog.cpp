/*
 * Runs a form that takes a text, posts it and reports the outcome. The send button and the submit
 * key both end in OnSendButton, which trims the text, checks the network and starts the Send
 * routine. Send hides the form, waits for the answer and for the form to close, then opens a
 * thanks or a failure notice. The two final dialogs differ here only in the network call they post
 * through.
 */
#include "features/prompts/feedback_dialog.h"

#include "core/features/notices/i_message_dialog.h"
#include "core/features/notices/notice_dialogs.h"
#include "engine/text/text_input.h"

namespace qv::prompts {

namespace {

std::string Trimmed(std::string text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased. The second erase then works on an empty string, which is harmless.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

}  // namespace

void FeedbackFormDialog::AddListeners() {
    DialogComponent::AddListeners();
    messageIf->OnValueChanged.Add(this, &FeedbackFormDialog::OnValueChanged);
    // The submitted text is ignored, because OnSendButton reads the field itself.
    messageIf->OnSubmit.Add(this, [this](const std::string&) { OnSendButton(); });
    sendBtn->ClickAction.Add(this, &FeedbackFormDialog::OnSendButton);
}

void FeedbackFormDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    messageIf->OnValueChanged.RemoveAll(this);
    messageIf->OnSubmit.RemoveAll(this);
    sendBtn->ClickAction.RemoveAll(this);
}

void FeedbackFormDialog::OnWillShow() {
    messageIf->SetText("");
    OnValueChanged("");
    OnShowComplete.Add(this, [this] { messageIf->Focus(); });
}

void FeedbackFormDialog::OnValueChanged(const std::string& text) {
    // This looks at the untrimmed text: blanks alone do bring up the button, and OnSendButton
    // turns them down.
    sendStandIn->SetActive(text.empty());
    text.empty() ? sendBtn->HideImmediately() : sendBtn->ShowImmediately();
}

void FeedbackFormDialog::OnSendButton() {
    // Send starts by hiding the form, so this also stops a second tap from posting the same text
    // while it hides.
    if (isShowHideRunning) return;
    const std::string message = Trimmed(messageIf->GetText());
    if (message.empty()) {
        messageIf->SetText("");
        messageIf->Focus();
    } else if (_netManager && _netManager->IsNetworkEnable()) {
        StartRoutine(Send(message));
    } else if (auto* notice = _dialogFactory->GetDialog<INoInternetDialog>()) {
        notice->Show();
    }
}

// The text is taken by value, so the coroutine owns it across its waits.
Routine FeedbackFormDialog::Send(std::string message) {
    Hide();
    // The routine goes on when Post calls one of the two callbacks, so each Post must see that one
    // of them is called.
    const bool isSent = co_await WaitResult<bool>([&](const std::function<void(bool)>& done) {
        Post(
            message, [done] { done(true); }, [done] { done(false); });
    });
    // The answer can come before the form has finished closing. The notice waits, so that it does
    // not open over the form.
    co_await WaitWhile([this] { return IsOpened(); });

    if (isSent) {
        if (auto* thanks = _dialogFactory->GetDialog<IMessageDialog>()) thanks->Set(successMessage).Show();
    } else if (auto* notice = _dialogFactory->GetDialog<IServerUnavailableDialog>()) {
        notice->Show();
    }
}

void FeedbackDialog::Post(const std::string& message, Action onSuccess, Action onFail) {
    _netManager->SendFeedback(message, std::move(onSuccess), std::move(onFail));
}

void WordsFeedbackDialog::Post(const std::string& message, Action onSuccess, Action onFail) {
    _netManager->SendWordsFeedback(message, std::move(onSuccess), std::move(onFail));
}

}  // namespace qv::prompts
