/*
 * Fills the view of one offered pack and, when its button is clicked, sends out the id of the pack
 * set last.
 */
#include "market/offers/product_view_component.h"

#include "engine/canvas/image.h"
#include "market/catalogue/catalogue.h"
#include "ui/localization/terms.h"

namespace qv::market {

void ProductViewComponent::AddListeners() {
    // The id is read at the click, so one listener serves however often Set changes the pack.
    buyBtn->ClickAction.Add(this, [this] { OnBuy.Invoke(_productId); });
}

void ProductViewComponent::Set(const ActiveOfferItem& offer) {
    const MarketItem& item = offer.product;
    _productId = item.Id();
    ShowImmediately();
    pictureImg->SetSprite(ProductSprite(item.productId));
    if (nameTf) nameTf->SetText(ProductTerm(item.productId));
    priceTf->Apply(ValueParam(item.PriceText(Terms::Current().DecimalSeparator())));
    descriptionTf->Apply(ValueParam(item.description));
    rewards.Set(item.rewards);
    buyBtn->SetInteractive(!offer.isPurchased);
}

}  // namespace qv::market
