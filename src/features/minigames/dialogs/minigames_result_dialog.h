/*
 * Shows the outcome of a finished minigame and lets the player leave it, with separate titles and
 * buttons for success and failure. The screen hands over the results and a callback for the start
 * of hiding, then calls Show; both setters return the dialog so that these calls can be chained.
 */
#pragma once

#include "features/minigames/dialogs/i_minigames_result_dialog.h"
#include "features/minigames/dialogs/minigame_task_result_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class IAnalyticsManager;
class IPlayerDataController;
class ParticleSystem;
}  // namespace qv

namespace qv::minigames {

class MinigamesResultDialog final : public DialogComponent, public IMinigamesResultDialog {
public:
    // Taken by value: the screen passes its own progress list and keeps it, so the dialog works on
    // a separate copy.
    IMinigamesResultDialog& SetResults(std::vector<MinigameTaskResult> results) override;
    IMinigamesResultDialog& AppendToHideBeginEvent(Action callback) override;

    ButtonBehaviour* doubleRewardBtn = nullptr;
    ButtonBehaviour* claimBtn = nullptr;
    ButtonBehaviour* continueBtn = nullptr;

    // One solved task is a success.
    Node* successTitleObj = nullptr;
    Node* failTitleObj = nullptr;
    Node* successButtonsLayout = nullptr;
    Node* failButtonsLayout = nullptr;
    ParticleSystem* confetti = nullptr;

    Node* collectPivotTr = nullptr;  // where the coins fly from
    SoundBehaviour* backgroundSoundComponent = nullptr;
    std::vector<MinigameTaskResultComponent*> resultComponents;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnShowBegin() override;
    void OnHideBegin() override;
    // OK and cancel count as the same choice: both go through CallAnyClickAction, so neither
    // closes the dialog by a path of its own.
    void OnOkButton() override { CallAnyClickAction(); }
    void OnCancelButton() override { CallAnyClickAction(); }
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;

    bool IsAnySolved() const;
    void CallAnyClickAction();
    void OnDoubleRewardButton();
    void OnVideoWatched();
    Routine ClaimAndQuit(bool isDoubled);

    Service<IAnalyticsManager> _analytics;
    Service<IPlayerDataController> _playerData;

    std::vector<MinigameTaskResult> _results;
    Action _clickAction;  // empty once the player has chosen how to leave
    Signal<> _onHideBegin;
};

}  // namespace qv::minigames
