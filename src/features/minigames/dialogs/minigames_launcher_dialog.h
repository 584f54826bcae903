#pragma once

#include "core/features/minigames/i_minigames_launcher_dialog.h"
#include "core/view/text_field_behaviour.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::minigames {

// Shows what the next minigame can earn. The OK button declines it, as the backdrop does.
class MinigamesLauncherDialog final : public DialogComponent, public IMinigamesLauncherDialog {
public:
    IMinigamesLauncherDialog& AppendToCancelEvent(Action callback) override;
    IMinigamesLauncherDialog& AppendToPlayEvent(Action callback) override;

    ButtonBehaviour* playBtn = nullptr;
    TextFieldBehaviour* rewardTf = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnOkButton() override { OnCancelButton(); }
    void OnCancelButton() override;
    void OnPlayButton();
    void Decline();
    void RaiseOnceHidden(EventName<BaseEvent> request);

    Signal<> _onCancel;
    Signal<> _onPlay;
};

}  // namespace qv::minigames
