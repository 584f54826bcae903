#pragma once

#include "core/view/text_field_behaviour.h"

namespace qv {

// A message window over a backdrop, as in the tutorial. It has an OK button while a click action is set.
class ITooltipComponent {
public:
    virtual ~ITooltipComponent() = default;
    virtual void Show(Action callback = nullptr) = 0;
    virtual void Hide(Action callback = nullptr) = 0;

    // The action runs at the first press only.
    virtual ITooltipComponent& SetClick(Action action) = 0;
    virtual ITooltipComponent& SetValues(const std::string& textTerm, Action clickAction,
                                         const TextParams& textParams) = 0;
    virtual ITooltipComponent& SetValues(const std::string& textTerm, const std::string& fontTerm,
                                         Action clickAction, const TextParams& textParams) = 0;

    // Goes at once.
    virtual void Disable() = 0;
};

}  // namespace qv
