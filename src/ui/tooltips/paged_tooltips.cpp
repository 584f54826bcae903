/*
 * Shows a tooltip as a row of pages, one at a time, with _currentState as the index of the current
 * one. The page buttons lead to NextPage, or to Hide on the last page. The seasons tooltip
 * overrides the turn, because its last page lies outside the window, which must leave first.
 */
#include "ui/tooltips/paged_tooltips.h"

#include "engine/canvas/canvas_group.h"
#include "engine/tween/tween.h"

namespace qv {

void TipViewComponent::ShowImmediately() {
    BaseBehaviour::ShowImmediately();
    target->SetActive(true);
}

void TipViewComponent::HideImmediately() {
    BaseBehaviour::HideImmediately();
    target->SetActive(false);
}

void PagedTooltipDialog::AddListeners() {
    FeatureTooltipDialog::AddListeners();
    for (TipViewComponent* page : tipViewComponents) {
        // Worked out per page when subscribing, so the list must be complete and in order by then.
        const bool isLast = page == tipViewComponents.back();
        page->button->ClickAction.Add(this, [this, isLast] { isLast ? Hide() : NextPage(); });
    }
}

void PagedTooltipDialog::RemoveListeners() {
    FeatureTooltipDialog::RemoveListeners();
    for (TipViewComponent* page : tipViewComponents) page->button->ClickAction.RemoveAll(this);
}

void PagedTooltipDialog::OnWillShow() {
    FeatureTooltipDialog::OnWillShow();
    ShowPage(0);
}

void PagedTooltipDialog::ShowPage(std::size_t index) {
    _currentState = index;
    // Hiding all pages first works from any earlier state, a reopening included. An index past the
    // end leaves no page showing.
    for (TipViewComponent* page : tipViewComponents) page->HideImmediately();
    if (index < tipViewComponents.size()) tipViewComponents[index]->ShowImmediately();
}

ISeasonInfoTooltipDialog& SeasonsInfoTooltipDialog::SetPoints(std::string points) {
    _pointsTxt = std::move(points);
    return *this;
}

void SeasonsInfoTooltipDialog::OnWillShow() {
    PagedTooltipDialog::OnWillShow();
    // A layer at zero alpha can still catch taps, so it lets them through until LeaveWindow has
    // faded it in.
    otherCanvasGroup->SetBlocksRaycasts(false);
    pointsTf->Apply(ValueParam(_pointsTxt.empty() ? "50/100" : _pointsTxt));
}

void SeasonsInfoTooltipDialog::NextPage() {
    if (_currentState == 0) return ShowPage(1);
    // A second tap while the window is leaving is ignored; it would start another turn.
    if (!_pageTurn.IsRunning()) _pageTurn = StartRoutine(LeaveWindow());
}

Routine SeasonsInfoTooltipDialog::LeaveWindow() {
    co_await WaitCallback([this](Action done) { window->Hide(std::move(done)); });

    // A tap on the backdrop may have closed the tooltip meanwhile.
    if (isShowHideRunning || !IsOpened()) co_return;
    ShowPage(_currentState + 1);
    // OnShowBegin is overridden to do nothing, so the layer has stayed clear until this fade.
    co_await tween::Fade(*otherCanvasGroup, 1, kFadeTime);
    otherCanvasGroup->SetBlocksRaycasts(true);
}

}  // namespace qv
