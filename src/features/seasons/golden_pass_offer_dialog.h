/*
 * Declares the golden pass offer and the purchase call behind its button, which can also be used
 * without the dialog.
 */
#pragma once

#include "core/market/i_market_manager.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/image.h"
#include "features/seasons/season_dialogs.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::seasons {

// Starts the payment. The market hands the pass to the controller.
void BuyGoldenPass(PurchasePlacement placement);

class GoldenPassOfferDialog final : public DialogComponent, public IGoldenPassOfferDialog {
public:
    // Returns the dialog itself, so that calls can be chained.
    IGoldenPassOfferDialog& SetSeasonSkin(const SeasonSkin& skin) override;

    // The layout builder must set these pointers before listeners are added, since they are used
    // unchecked.
    ButtonBehaviour* buyBtn = nullptr;
    TextFieldBehaviour* priceTf = nullptr;
    Image* bgImg = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnShowBegin() override;
    void OnPurchaseSuccess(const MarketItem& item);

    Service<IMarketManager> _market;
};

}  // namespace qv::seasons
