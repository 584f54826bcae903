/*
 * Declares the badge that counts down the offers' remaining time and leads to the store, and the
 * function that builds it.
 */
#pragma once

#include "core/components/container_component.h"
#include "core/market/i_market_manager.h"
#include "core/market/i_sale_badge_component.h"
#include "core/registry/services.h"
#include "core/view/button_behaviour.h"
#include "engine/tween/tween.h"

namespace qv {
class CanvasGroup;
class IDialogFactory;
}  // namespace qv

namespace qv::market {

class SaleBadgeComponent final : public ContainerComponent, public ISaleBadgeComponent {
public:
    bool IsShown() const override { return container->IsActive(); }
    void Show() override;
    void Hide() override;
    void SetEnable(bool isEnable) override;

    CanvasGroup* canvasGroup = nullptr;
    ButtonBehaviour* badgeBtn = nullptr;
    Node* badgeTr = nullptr;
    TextFieldBehaviour* timerTf = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OpenStore();
    void OnOfferStarted();
    void OnPurchaseSuccess(const MarketItem& item);
    void StopFollowingTimer();
    void Wobble(float delay);
    void SwitchOff();

    Tween _showHideAnim;
    Tween _badgeAnim;
    // What the owner last asked for. It can be true while the badge is hidden, for example when no
    // offer is running.
    bool _isEnable = false;
    // True from Hide until SwitchOff. The container stays active during the fade, so IsShown alone
    // cannot tell the two states apart.
    bool _isFadingOut = false;

    Service<IDialogFactory> _dialogFactory;
    Service<IMarketManager> _marketManager;
};

SaleBadgeComponent& BuildSaleBadge(Node& root);

}  // namespace qv::market
