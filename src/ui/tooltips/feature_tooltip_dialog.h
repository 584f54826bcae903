#pragma once

#include "core/hints/hint_type.h"
#include "core/tooltips/tooltip_dialogs.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {

// Base of the one-time tooltips.
class FeatureTooltipDialog : public DialogComponent, public virtual IFeatureTooltipDialog {
public:
    IFeatureTooltipComponent& AppendToShowComplete(Action action) final;
    IFeatureTooltipComponent& AppendToHideComplete(Action action) final;
    void ShowTooltip() final { Show(); }

    CanvasGroup* otherCanvasGroup = nullptr;  // what fades instead of popping with the window

protected:
    static constexpr float kFadeTime = 0.25f;

    // An override calls this first, so that even an opening that fails finishes the tooltip.
    void OnWillShow() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

    // The dialog has hidden. An override sees to it that Finish follows.
    virtual void OnTooltipHideComplete() { Finish(); }
    void Finish() { _onTooltipHide.InvokeOnce(); }

private:
    Signal<> _onTooltipShow;
    Signal<> _onTooltipHide;
};

// A hint's tooltip. It finishes a moment after it has hidden, while the hint shows what it does, and is
// then destroyed.
class GameTooltipDialog : public FeatureTooltipDialog {
public:
    // Under the lit copy of a hint's button, the player's stock of it, as the button shows it.
    HintType hintType = HintType::Shuffle;
    Node* countObj = nullptr;  // none on the shuffle, which is not counted
    ITextFieldComponent* countTf = nullptr;

protected:
    void OnWillShow() override;

private:
    void OnTooltipHideComplete() final { StartRoutine(FinishAndGo()); }
    Routine FinishAndGo();
};

class GameShuffleTooltipDialog final : public GameTooltipDialog, public IGameShuffleTooltipDialog {};
class GameRandomLetterTooltipDialog final : public GameTooltipDialog,
                                            public IGameRandomLetterTooltipDialog {};
class GameMagnifierTooltipDialog final : public GameTooltipDialog, public IGameMagnifierTooltipDialog {};
class GameFlowerTooltipDialog final : public GameTooltipDialog, public IGameFlowerTooltipDialog {};

class VocabularyTooltipDialog final : public FeatureTooltipDialog, public IVocabularyTooltipDialog {};
class FeedbackTooltipDialog final : public FeatureTooltipDialog, public IFeedbackTooltipDialog {};

// Points at the coins counter, which it lifts over its backdrop.
class RemoveAdsTooltipDialog final : public FeatureTooltipDialog, public IRemoveAdsTooltipDialog {
private:
    void OnShowBegin() override;
    void OnTooltipHideComplete() override;
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;
};

}  // namespace qv
