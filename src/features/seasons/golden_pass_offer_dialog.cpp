/*
 * Offers the golden pass: shows its price, opens the purchasing dialog on a tap and closes after a
 * successful purchase. The purchase runs in that other dialog, so this one learns of the result
 * through the market's signal, which it listens to between AddListeners() and RemoveListeners().
 */
#include "features/seasons/golden_pass_offer_dialog.h"

#include "core/dialogs/i_dialog_factory.h"
#include "core/market/store_dialogs.h"
#include "core/util/collection_util.h"
#include "ui/localization/terms.h"

namespace qv::seasons {

namespace {
// Index in the sound list; the layout appends the matching sound as the third.
constexpr int kBuySound = 2;
}

void BuyGoldenPass(PurchasePlacement placement) {
    auto* dialog = Service<IDialogFactory>()->GetDialog<IPurchasingDialog>();
    if (!dialog) return;
    dialog->Set(std::string(ProductName(ProductId::golden_pass)), placement);
    dialog->Show();
}

IGoldenPassOfferDialog& GoldenPassOfferDialog::SetSeasonSkin(const SeasonSkin& skin) {
    bgImg->SetColor(skin.color01);
    return *this;
}

void GoldenPassOfferDialog::AddListeners() {
    DialogComponent::AddListeners();
    buyBtn->ClickAction.Add(this, [] { BuyGoldenPass(PurchasePlacement::SeasonsPopup); });
    if (_market) _market->OnPurchaseSuccess.Add(this, &GoldenPassOfferDialog::OnPurchaseSuccess);
}

void GoldenPassOfferDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    buyBtn->ClickAction.RemoveAll(this);
    if (_market) _market->OnPurchaseSuccess.RemoveAll(this);
}

void GoldenPassOfferDialog::OnShowBegin() {
    if (!_market) return;
    const std::vector<MarketItem> catalogue = _market->GetCatalog(false);
    // Without a pass in the catalogue the price text stays as it was.
    if (const auto* pass = CollectionUtil::FindBy(catalogue, &MarketItem::productId, ProductId::golden_pass))
        priceTf->Apply(ValueParam(pass->PriceText(Terms::Current().DecimalSeparator())));
}

void GoldenPassOfferDialog::OnPurchaseSuccess(const MarketItem& item) {
    // The signal carries the item bought, and another product must not close this offer.
    if (item.productId != ProductId::golden_pass) return;
    soundComponent->Play(kBuySound);
    Hide();
}

}  // namespace qv::seasons
