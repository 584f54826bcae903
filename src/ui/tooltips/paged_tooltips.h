#pragma once

#include "ui/tooltips/feature_tooltip_dialog.h"

namespace qv {

// One page of a tooltip.
class TipViewComponent final : public BaseBehaviour {
public:
    void ShowImmediately() override;
    void HideImmediately() override;

    Node* target = nullptr;  // comes and goes with the page
    ButtonBehaviour* button = nullptr;
};

// Starts at its first page. Each page's button turns to the next, and the last one's closes the tooltip.
class PagedTooltipDialog : public FeatureTooltipDialog {
public:
    std::vector<TipViewComponent*> tipViewComponents;

protected:
    void OnWillShow() override;
    virtual void NextPage() { ShowPage(_currentState + 1); }
    void ShowPage(std::size_t index);

    std::size_t _currentState = 0;

private:
    void AddListeners() final;
    void RemoveListeners() final;
};

class WonderWheelInfoTooltipDialog final : public PagedTooltipDialog, public IWonderWheelInfoTooltipDialog {};

// Two pages in the window; the last one is in the second layer, and comes when the window has gone.
class SeasonsInfoTooltipDialog final : public PagedTooltipDialog, public ISeasonInfoTooltipDialog {
public:
    ISeasonInfoTooltipDialog& SetPoints(std::string points) override;

    TextFieldBehaviour* pointsTf = nullptr;

private:
    void OnWillShow() override;
    void OnShowBegin() override {}
    void NextPage() override;
    Routine LeaveWindow();

    std::string _pointsTxt;
    RoutineHandle _pageTurn;
};

}  // namespace qv
