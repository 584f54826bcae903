/*
 * Declares the settings dialog: BuildSettingsDialog fills in the public controls and message
 * terms, and the private handlers carry the player's choices to the services.
 */
#pragma once

#include "core/features/settings/settings_dialogs.h"
#include "ui/await/await_component.h"
#include "ui/buttons/toggle_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class IGlobalSettings;
class IMarketManager;
class INetManager;
}  // namespace qv

namespace qv::settings {

class SettingsDialog final : public DialogComponent, public ISettingsDialog {
public:
    IToggleComponent* musicTgl = nullptr;
    IToggleComponent* soundTgl = nullptr;
    IToggleComponent* vibrationTgl = nullptr;
    ButtonBehaviour* feedbackBtn = nullptr;
    ButtonBehaviour* restoreBtn = nullptr;
    ButtonBehaviour* privacyBtn = nullptr;
    ButtonBehaviour* serviceBtn = nullptr;
    ButtonBehaviour* purchaseBtn = nullptr;
    TextFieldBehaviour* versionTf = nullptr;
    IAwaitComponent* awaitComponent = nullptr;
    // Both are text terms like those of the labels, and one of them goes to the message dialog
    // after a restore.
    std::string restoreSuccessMsg;
    std::string restoreFailMsg;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;

    void OnFeedbackButton();
    void OnRestoreButton();
    void RestorePurchases();
    void OnRestoreResult(bool isSuccess);
    // The term is taken by value because the routine still needs it after the caller has returned.
    Routine ShowMessageDialog(std::string term);

    // Defined in the .cpp, so it can be used only from there.
    template <class Next>
    void GiveWayTo();

    Service<IGlobalSettings> _globalSettings;
    // May be empty, so OnRestoreButton tests it before a restore is started.
    Service<IMarketManager> _marketManager;
    Service<INetManager> _netManager;
};

SettingsDialog& BuildSettingsDialog(Node& root);

}  // namespace qv::settings
