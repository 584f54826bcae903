/*
 * Offers a cell picker as an overlay, behind an interface through which its owner shows it and
 * hears of a cancel.
 */
#pragma once

#include "game/hints/cell_targets.h"
#include "game/hints/hint_description_panel.h"

namespace qv::game {

class IMagnifierHintComponent {
public:
    virtual ~IMagnifierHintComponent() = default;

    // Invoked once the overlay is already off, and not when a pick closes it.
    Signal<> OnCancel;

    virtual void Show(const std::vector<CellHintHelper>& settings, Vec2 buttonPos) = 0;
};

// The magnifier's picker as an overlay within a screen. The level screen uses OpenLetterDialog instead.
class MagnifierHintComponent final : public ContainerComponent, public IMagnifierHintComponent {
public:
    void Show(const std::vector<CellHintHelper>& settings, Vec2 buttonPos) override;

    CellTargets targets;
    // Both pointers must be set before listeners are added and before Show, which use them
    // untested.
    ButtonBehaviour* cancelBtn = nullptr;
    HintDescriptionPanel* description = nullptr;

private:
    void AddListeners() override { cancelBtn->ClickAction.Add(this, &MagnifierHintComponent::OnCancelClick); }
    void RemoveListeners() override { cancelBtn->ClickAction.RemoveAll(this); }
    void OnCancelClick();
};

}  // namespace qv::game
