#pragma once

#include "core/features/wonder_wheel/i_wonder_wheel_button_component.h"
#include "core/registry/services.h"
#include "core/view/text_field_behaviour.h"
#include "ui/buttons/button_variants.h"

namespace qv {
class IFeatureProvider;
class IWonderWheelController;
}  // namespace qv

namespace qv::prize_wheel {

// Slides out with the day's last spin, and comes back only when its screen is next shown.
class WonderWheelButtonComponent final : public SideButtonComponent, public IWonderWheelButtonComponent {
public:
    void ShowImmediately() override;
    void Show(Action onComplete = nullptr) override;
    void Hide(Action onComplete = nullptr) override { SideButtonComponent::Hide(std::move(onComplete)); }

    TextFieldBehaviour* spinAmountTf = nullptr;
    Node* warningView = nullptr;  // while levels remain to be finished today
    Node* spinView = nullptr;
    Node* glowVfx = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    IWonderWheelController* Wheel() const;
    bool HasSpins() const;
    void UpdateView();

    Service<IFeatureProvider> _featureProvider;
};

}  // namespace qv::prize_wheel
