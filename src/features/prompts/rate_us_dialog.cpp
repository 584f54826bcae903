/*
 * Lets the player pick a number of stars and reports it as a high or a low rating. A star passes
 * its index to the dialog, which lights all stars up to it. The rating is not stored apart: it is
 * the count of lit stars when the button is pressed. The chosen callback runs first, then the
 * dialog hides and forgets both.
 */
#include "features/prompts/rate_us_dialog.h"

#include <algorithm>

#include "core/online/i_analytics_manager.h"

namespace qv::prompts {

void RateStarComponent::Init(int index, bool isHighlighted) {
    _index = index;
    SetHighlighted(isHighlighted);
}

void RateStarComponent::SetHighlighted(bool value) {
    // A star that is already lit does not play its pop again when another star is tapped.
    if (value == IsHighlighted()) return;
    highlightedState->SetActive(value);
    if (!value) return;
    // An earlier pop may still be running, and two tweens would fight over the scale.
    tween::KillAll(*highlightedState);
    tween::Scale(highlightedState->SetScale(0.3f), 1, 0.3f).SetEase(Ease::OutBack);
}

void RateStarComponent::AddListeners() {
    buttonComponent->ClickAction.Add(this, [this] { OnClick.Invoke(_index); });
}

void RateStarComponent::RemoveListeners() {
    buttonComponent->ClickAction.RemoveAll(this);
}

IRateUsDialog& RateUsDialog::Set(RateUsDelegate onHighRate, RateUsDelegate onLowRate) {
    _onHighRate = std::move(onHighRate);
    _onLowRate = std::move(onLowRate);
    OnHideComplete.Add(this, [this] { _onHighRate = _onLowRate = nullptr; });
    return *this;
}

void RateUsDialog::OnCreate() {
    DialogComponent::OnCreate();
    // Indexes start at 0 and follow the order of the list.
    for (int i = 0; i < std::ssize(starComponents); ++i) starComponents[i]->Init(i, false);
}

void RateUsDialog::AddListeners() {
    DialogComponent::AddListeners();
    rateBtn->ClickAction.Add(this, &RateUsDialog::OnRateUsButton);
    for (RateStarComponent* star : starComponents) star->OnClick.Add(this, &RateUsDialog::OnStarButton);
}

void RateUsDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    rateBtn->ClickAction.RemoveAll(this);
    for (RateStarComponent* star : starComponents) star->OnClick.RemoveAll(this);
}

void RateUsDialog::OnWillShow() {
    // Opens with all stars lit, so pressing the button at once gives the top rating.
    OnStarButton(static_cast<int>(starComponents.size()) - 1);
}

void RateUsDialog::OnStarButton(int index) {
    // A tap on index 2 lights stars 0, 1 and 2 and puts out the rest, for a rating of 3. At least
    // the first star stays lit, so a tap cannot bring the rating down to 0.
    for (int i = 0; i < std::ssize(starComponents); ++i) starComponents[i]->SetHighlighted(i <= index);
}

void RateUsDialog::OnRateUsButton() {
    // A second press during the hide would otherwise report the rating twice.
    if (isShowHideRunning) return;
    const int rate =
        static_cast<int>(std::ranges::count_if(starComponents, &RateStarComponent::IsHighlighted));
    // Must come before Hide, because the end of the hide clears both callbacks.
    Call(IsHighRate(rate) ? _onHighRate : _onLowRate, rate);
    Hide();
    if (auto* analytics = Services::Get<IAnalyticsManager>()) analytics->RateUs(rate);
}

}  // namespace qv::prompts
