/*
 * Declares a tooltip whose setters store the message and click action and return the same object,
 * so that calls can be chained.
 */
#pragma once

#include "core/components/container_component.h"
#include "core/sound/sound_behaviour.h"
#include "core/tooltips/i_tooltip_component.h"
#include "core/view/button_behaviour.h"
#include "engine/canvas/image.h"

namespace qv {

class TooltipComponent final : public ContainerComponent, public ITooltipComponent {
public:
    void Show(Action callback = nullptr) override;
    void Hide(Action callback = nullptr) override;
    ITooltipComponent& SetClick(Action action) override;
    ITooltipComponent& SetValues(const std::string& textTerm, Action clickAction,
                                 const TextParams& textParams) override;
    ITooltipComponent& SetValues(const std::string& textTerm, const std::string& fontTerm, Action clickAction,
                                 const TextParams& textParams) override;
    // Switches the view off at once, without fade, animation or sound. Hide ends with the same
    // call.
    void Disable() override { container->SetActive(false); }

    // These pointers must all be set before Show or Hide, which follow them unchecked.
    Image* bgImg = nullptr;
    AnimBehaviour* window = nullptr;
    TextFieldBehaviour* messageTf = nullptr;
    ButtonBehaviour* okBtn = nullptr;
    SoundCollectionBehaviour* soundComponent = nullptr;  // entry 0 opens, entry 1 closes

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnOkButton();

    // Empty means that the next Show hides the button. Hide does not clear it, so an action that
    // was never pressed is offered again at the next Show unless it is replaced.
    Action _onClick;
};

// The backdrop covers `root` and takes no input. The bubble is in the middle: move `window`'s node to suit.
TooltipComponent& BuildTooltip(Node& root);

}  // namespace qv
