/*
 * Declares the dialogs that sell packs. OfferDialog handles buying, SmartOfferDialog adds the
 * limited time, and the final classes tie these to the interfaces by which the dialog factory is
 * asked for them. Each builder makes one dialog and sets the widget pointers, which the listeners
 * and OnWillShow then use without a check.
 */
#pragma once

#include "core/market/offer_dialogs.h"
#include "market/offers/product_view_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class IMarketManager;
}

namespace qv::market {

// Sells what its product views show, and closes when something has been bought.
class OfferDialog : public DialogComponent {
public:
    // Filled by the builder. Its order matters, since SmartOfferDialog hands out the offers by
    // position.
    std::vector<ProductViewComponent*> productComponents;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

    Service<IMarketManager> _marketManager;

private:
    void OnBuy(const std::string& productId);
    void OnPurchaseSuccess();
};

// The running offer and its countdown.
class SmartOfferDialog : public OfferDialog {
public:
    // Must be set before the dialog is shown, because OnWillShow writes to it.
    TextFieldBehaviour* timerTf = nullptr;

private:
    // Extends the listeners of OfferDialog, so both overrides have to call the base version to
    // keep buying connected.
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
};

// The six add no behaviour: they differ by interface, so that each can be requested on its own.
class StarterPackOfferDialog final : public SmartOfferDialog, public IStarterPackOfferDialog {};
class LightPackOfferDialog final : public SmartOfferDialog, public ILightPackOfferDialog {};
class LargePackOfferDialog final : public SmartOfferDialog, public ILargePackOfferDialog {};
class HugePackOfferDialog final : public SmartOfferDialog, public IHugePackOfferDialog {};
class MegaPackOfferDialog final : public SmartOfferDialog, public IMegaPackOfferDialog {};
class UltimatePackOfferDialog final : public SmartOfferDialog, public IUltimatePackOfferDialog {};

// The discount is the product view's description.
class WelcomePackOfferDialog final : public OfferDialog, public IWelcomePackOfferDialog {
private:
    // Reads the welcome pack from the provider and cancels the showing when there is none.
    void OnWillShow() override;
};

StarterPackOfferDialog& BuildStarterPackOfferDialog(Node& root);
LightPackOfferDialog& BuildLightPackOfferDialog(Node& root);
LargePackOfferDialog& BuildLargePackOfferDialog(Node& root);
HugePackOfferDialog& BuildHugePackOfferDialog(Node& root);
MegaPackOfferDialog& BuildMegaPackOfferDialog(Node& root);
UltimatePackOfferDialog& BuildUltimatePackOfferDialog(Node& root);
WelcomePackOfferDialog& BuildWelcomePackOfferDialog(Node& root);

}  // namespace qv::market
