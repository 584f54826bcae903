#pragma once

#include <string>

#include "core/dialogs/i_dialog.h"

namespace qv {

class IFeatureTooltipComponent {
public:
    virtual ~IFeatureTooltipComponent() = default;

    // One-shot. A tooltip that leads on to its feature's dialog is complete when that one has closed.
    virtual IFeatureTooltipComponent& AppendToShowComplete(Action action) = 0;
    virtual IFeatureTooltipComponent& AppendToHideComplete(Action action) = 0;

    virtual void ShowTooltip() = 0;
};

class IFeatureTooltipDialog : public virtual IDialog, public virtual IFeatureTooltipComponent {};

// The level's controls know these four in the event "UI_DIALOG_SHOW", and act when they have hidden.
class IGameShuffleTooltipDialog : public virtual IFeatureTooltipDialog {};
class IGameRandomLetterTooltipDialog : public virtual IFeatureTooltipDialog {};
class IGameMagnifierTooltipDialog : public virtual IFeatureTooltipDialog {};
class IGameFlowerTooltipDialog : public virtual IFeatureTooltipDialog {};

class IVocabularyTooltipDialog : public virtual IFeatureTooltipDialog {};
class IRemoveAdsTooltipDialog : public virtual IFeatureTooltipDialog {};
class IFeedbackTooltipDialog : public virtual IFeatureTooltipDialog {};
class ILeaderboardButtonTooltipDialog : public virtual IFeatureTooltipDialog {};
class IQuestsIntroTooltipDialog : public virtual IFeatureTooltipDialog {};
class ISeasonButtonTooltipDialog : public virtual IFeatureTooltipDialog {};
class IWonderWheelButtonTooltipDialog : public virtual IFeatureTooltipDialog {};
class IWonderWheelInfoTooltipDialog : public virtual IFeatureTooltipDialog {};

class ISeasonInfoTooltipDialog : public virtual IFeatureTooltipDialog {
public:
    // The text of the seasons dialog's own points bar, such as "50/100".
    virtual ISeasonInfoTooltipDialog& SetPoints(std::string points) = 0;
};

}  // namespace qv
