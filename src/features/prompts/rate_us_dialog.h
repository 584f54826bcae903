/*
 * Declares the star dialog, its interface and the single star it is made of. IsHighRate draws the
 * line between the two callbacks, and the component that asks for ratings uses it as well to judge
 * a saved one.
 */
#pragma once

#include "ui/dialogs/dialog_component.h"

namespace qv::prompts {

using RateUsDelegate = std::function<void(int stars)>;

// 4 and 5 are high, 3 and below are low. So is 0, the saved value of a player who has not rated
// yet.
constexpr bool IsHighRate(int stars) {
    return stars > 3;
}

class IRateUsDialog : public virtual IDialog {
public:
    // A rating runs one of them before the dialog hides. Both are forgotten once it has.
    virtual IRateUsDialog& Set(RateUsDelegate onHighRate, RateUsDelegate onLowRate) = 0;
};

class RateStarComponent final : public BaseBehaviour {
public:
    void Init(int index, bool isHighlighted);
    // Read from the node itself, so there is no separate flag that could disagree with the
    // picture.
    bool IsHighlighted() const { return highlightedState->IsActive(); }
    void SetHighlighted(bool value);

    Signal<int /*index*/> OnClick;

    ButtonBehaviour* buttonComponent = nullptr;
    Node* highlightedState = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    int _index = 0;
};

class RateUsDialog final : public DialogComponent, public IRateUsDialog {
public:
    IRateUsDialog& Set(RateUsDelegate onHighRate, RateUsDelegate onLowRate) override;

    // Must be in display order, since a star's place here becomes its index and a tap lights those
    // before it.
    std::vector<RateStarComponent*> starComponents;
    ButtonBehaviour* rateBtn = nullptr;

private:
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnStarButton(int index);
    void OnRateUsButton();

    RateUsDelegate _onHighRate;
    RateUsDelegate _onLowRate;
};

RateUsDialog& BuildRateUsDialog(Node& root);

}  // namespace qv::prompts
