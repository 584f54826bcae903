/*
 * Declares the tester's dialog, whose controls are public so that BuildCheatsDialog can fill them
 * in, while the handlers that use them stay private.
 */
#pragma once

#include "core/features/settings/settings_dialogs.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class TextInput;
}

namespace qv::settings {

// A tester's tool. Outside test mode it never shows.
class CheatsDialog final : public DialogComponent, public ICheatsDialog {
public:
    void Show() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    // The listeners and handlers use these pointers without a null check, so they have to be set
    // before the dialog is shown.
    TextInput* chapterInput = nullptr;
    TextInput* levelInput = nullptr;
    TextInput* goldInput = nullptr;
    TextInput* happinessInput = nullptr;
    ButtonBehaviour* setTaskBtn = nullptr;
    ButtonBehaviour* setGoldBtn = nullptr;
    ButtonBehaviour* setHappinessBtn = nullptr;
    ButtonBehaviour* consoleBtn = nullptr;  // clears the downloaded assets
    ButtonBehaviour* resetBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnSetTaskButton();
    void OnSetGoldButton();
    void OnSetHappinessButton();
    void OnConsoleButton();
    void OnResetButton();
};

// Adds the dialog to root, builds its nodes and sets each pointer declared above.
CheatsDialog& BuildCheatsDialog(Node& root);

}  // namespace qv::settings
