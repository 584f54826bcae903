#pragma once

#include "core/features/feedback/feedback_dialogs.h"
#include "core/online/i_net_manager.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class TextInput;
}

namespace qv::prompts {

// Takes a text from the player and posts it. It hides at once, and tells how the post went afterwards.
class FeedbackFormDialog : public DialogComponent {
public:
    TextInput* messageIf = nullptr;
    ButtonBehaviour* sendBtn = nullptr;
    Node* sendStandIn = nullptr;  // keeps the button's place while there is nothing to send
    std::string successMessage;   // a term

protected:
    virtual void Post(const std::string& message, Action onSuccess, Action onFail) = 0;

    Service<INetManager> _netManager;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnValueChanged(const std::string& text);
    void OnSendButton();
    Routine Send(std::string message);
};

class FeedbackDialog final : public FeedbackFormDialog, public IFeedbackDialog {
    void Post(const std::string& message, Action onSuccess, Action onFail) override;
};

class WordsFeedbackDialog final : public FeedbackFormDialog, public IWordsFeedbackDialog {
    void Post(const std::string& message, Action onSuccess, Action onFail) override;
};

FeedbackDialog& BuildFeedbackDialog(Node& root);
WordsFeedbackDialog& BuildWordsFeedbackDialog(Node& root);

}  // namespace qv::prompts
