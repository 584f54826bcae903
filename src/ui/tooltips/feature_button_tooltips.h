#pragma once

#include "core/features/i_feature_provider.h"
#include "ui/tooltips/feature_tooltip_dialog.h"

namespace qv {

// Introduces a feature's side button. However it is closed, it opens the feature's dialog, and it finishes
// when that one has closed; without the feature it finishes at once.
class FeatureButtonTooltipDialog : public FeatureTooltipDialog {
public:
    ButtonBehaviour* featureBtn = nullptr;  // the lit copy

protected:
    // False when the feature is missing.
    virtual bool OpenFeature(const IFeatureProvider& features, Action onClosed) = 0;

    Service<IFeatureProvider> _featureProvider;

private:
    void AddListeners() final;
    void RemoveListeners() final;
    void OnTooltipHideComplete() final;
};

class WonderWheelButtonTooltipDialog final : public FeatureButtonTooltipDialog,
                                             public IWonderWheelButtonTooltipDialog {
public:
    // The copy shows what the wheel's button shows: the spins left, and a spin tag or a padlock.
    ITextFieldComponent* spinAmountTf = nullptr;
    Node* spinView = nullptr;
    Node* warningView = nullptr;

protected:
    void OnWillShow() override;

private:
    bool OpenFeature(const IFeatureProvider& features, Action onClosed) override;
};

class LeaderboardButtonTooltipDialog final : public FeatureButtonTooltipDialog,
                                             public ILeaderboardButtonTooltipDialog {
private:
    bool OpenFeature(const IFeatureProvider& features, Action onClosed) override;
};

class SeasonButtonTooltipDialog final : public FeatureButtonTooltipDialog, public ISeasonButtonTooltipDialog {
private:
    void OnWillShow() override;
    bool OpenFeature(const IFeatureProvider& features, Action onClosed) override;
};

class QuestsIntroTooltipDialog final : public FeatureButtonTooltipDialog, public IQuestsIntroTooltipDialog {
public:
    TextFieldBehaviour* todayTf = nullptr;
    Node* badgeObj = nullptr;
    Node* vfxObj = nullptr;

private:
    void OnWillShow() override;
    bool OpenFeature(const IFeatureProvider& features, Action onClosed) override;
};

}  // namespace qv
