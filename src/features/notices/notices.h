/*
 * Declares six notices, each a DialogComponent that also implements its own interface. Three add
 * nothing to the base, two have a message to fill in, and the update dialog adds a second button
 * and a click action. Each has a Build function that adds it to a given node and lays it out.
 */
#pragma once

#include "core/features/notices/i_message_dialog.h"
#include "core/features/notices/notice_dialogs.h"
#include "ui/dialogs/dialog_component.h"

// The dialogs that tell the player something and close.
namespace qv::notices {

class NoInternetDialog final : public DialogComponent, public INoInternetDialog {};
class ServerUnavailableDialog final : public DialogComponent, public IServerUnavailableDialog {};
class NoLevelsDialog final : public DialogComponent, public INoLevelsDialog {};

class MessageDialog final : public DialogComponent, public IMessageDialog {
public:
    IMessageDialog& Set(std::string textTerm, Action action, TextParams textParams) override;

    // Assigned by BuildMessageDialog, and needed before Set can be called.
    TextFieldBehaviour* messageTf = nullptr;

private:
    // Dropping the action as hiding begins keeps it from running at a later showing, so each
    // message that needs one must pass it to Set again.
    void OnHideBegin() override { OnClick = nullptr; }
};

class FlowerUnavailableDialog final : public DialogComponent, public IFlowerUnavailableDialog {
public:
    IFlowerUnavailableDialog& SetCondition(int level) override;

    TextFieldBehaviour* messageTf = nullptr;
};

class VersionUpdateDialog final : public DialogComponent, public IVersionUpdateDialog {
public:
    IVersionUpdateDialog& SetClick(Action onClick) override;

    ButtonBehaviour* cancelBtn = nullptr;

private:
    // Both call the base version first, so they extend its listeners and do not replace them.
    void AddListeners() override;
    void RemoveListeners() override;

    // The store's page opens over the game, and the dialog is still there on coming back.
    void OnOkButton() override { Call(Action(OnClick)); }
};

NoInternetDialog& BuildNoInternetDialog(Node& root);
ServerUnavailableDialog& BuildServerUnavailableDialog(Node& root);
NoLevelsDialog& BuildNoLevelsDialog(Node& root);
MessageDialog& BuildMessageDialog(Node& root);
FlowerUnavailableDialog& BuildFlowerUnavailableDialog(Node& root);
VersionUpdateDialog& BuildVersionUpdateDialog(Node& root);

}  // namespace qv::notices
