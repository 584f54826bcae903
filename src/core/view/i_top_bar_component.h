#pragma once

#include "core/components/component_interfaces.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace qv {

// The row of buttons in a screen's top left corner. It opens nothing by itself.
class ITopBarComponent : public virtual IBaseBehaviour {
public:
    Signal<> OnSettingsButtonClick;
    Signal<> OnDictionaryButtonClick;
    Signal<> OnFeedbackButtonClick;
    Signal<> OnBackButtonClick;
    Signal<> OnExploreButtonClick;
    Signal<> OnSkinButtonClick;

    // On the canvas; zero for a bar without that button.
    virtual Vec2 FeedbackPos() const = 0;

    // Decides anew which buttons are present, and slides in.
    virtual void Show(Action onComplete = nullptr) = 0;
    virtual void Hide(Action onComplete = nullptr) = 0;
};

}  // namespace qv
