#pragma once

#include "core/dialogs/dialog.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/registry/main_scene_context.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/i_coins_ui.h"
#include "core/view/sortable_ui_behaviour.h"
#include "ui/dialogs/dialog_background_component.h"

namespace qv {

class IGameData;

// Base of the game's pop-up windows: one fixed opening and closing sequence, with hooks for the subclass.
// kit::DialogShell sets the references.
class DialogComponent : public Dialog, public ICoinsUiVisitor {
public:
    void Show() override;
    void Hide() override;

    int SortingOrder() const final { return sortableUiComponent->SortingOrder(); }
    void Configure() final { ConfigureCoinsUi(); }
    void OnCoinsUiUpdate() final { CoinsUiSynchState(); }

    SortableUiBehaviour* sortableUiComponent = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    DialogBackgroundComponent* backgroundComponent = nullptr;
    AnimBehaviour* window = nullptr;
    SoundCollectionBehaviour* soundComponent = nullptr;  // entry 0 opens, entry 1 closes

    // Either may be absent. The close button cancels, as a tap on the backdrop does.
    ButtonBehaviour* okBtn = nullptr;
    ButtonBehaviour* closeBtn = nullptr;

    // Opens and closes without fading the backdrop.
    bool isBgDisabled = false;

    // Run by the OK button before the dialog closes; it stays set.
    Action OnClick;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    // The container is on but still transparent: fill the views, or set `isShowCanceled`.
    virtual void OnWillShow() {}
    virtual void OnShowBegin() {}
    virtual void OnHideBegin() {}
    virtual Routine ShowAnimation();
    virtual Routine HideAnimation();
    virtual void OnOkButton();
    virtual void OnCancelButton() { Hide(); }

    // For a dialog that registers with the coins counter.
    virtual void ConfigureCoinsUi() {}
    virtual void CoinsUiSynchState() {}

    // Closes at once, as a cancelled opening does: the show handlers are dropped, the hide handlers run.
    void OnErrorOccurred();

    // For a dialog that replaces Show and Hide with sequences of its own.
    void RunSequence(Routine sequence);
    void HideComplete();

    void PlayShowSound() { soundComponent->Play(0); }
    void PlayHideSound() { soundComponent->Play(1); }

    bool isShowHideRunning = false;
    bool isShowCanceled = false;

    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IGameData> _gameData;
    ScenePart<ICoinsUiComponent> _coinsUi;

private:
    Routine Open();
    Routine Close();
    void ShowComplete();
};

}  // namespace qv
