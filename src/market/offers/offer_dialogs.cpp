/*
 * Connects the offer dialogs to the purchase dialog and to the offer provider. A view's OnBuy
 * opens the purchase dialog, whose success plays a sound and closes the offer. SmartOfferDialog
 * also follows the provider's countdown and closes when it ends. Contents are read from the
 * provider just before showing.
 */
#include "market/offers/offer_dialogs.h"

#include "core/market/i_market_manager.h"
#include "core/market/store_dialogs.h"
#include "core/util/string_util.h"
#include "ui/text/countdown_text.h"

namespace qv::market {

namespace {
// The position of the sound that OfferWindow appends to the list; adding one ahead of it would
// shift it.
constexpr int kPurchaseSound = 2;
}

void OfferDialog::AddListeners() {
    DialogComponent::AddListeners();
    for (ProductViewComponent* view : productComponents) view->OnBuy.Add(this, &OfferDialog::OnBuy);
}

void OfferDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    for (ProductViewComponent* view : productComponents) view->OnBuy.RemoveAll(this);
}

void OfferDialog::OnBuy(const std::string& productId) {
    auto* purchasing = _dialogFactory->GetDialog<IPurchasingDialog>();
    // A view without a product id has nothing to sell, so the tap is ignored.
    if (!purchasing || productId.empty()) return;
    purchasing->OnPurchaseSuccess.Add(this, &OfferDialog::OnPurchaseSuccess);
    purchasing->Set(productId, PurchasePlacement::SmartOfferPopup)->Show();
}

void OfferDialog::OnPurchaseSuccess() {
    soundComponent->Play(kPurchaseSound);
    Hide();
}

void SmartOfferDialog::AddListeners() {
    OfferDialog::AddListeners();
    IOfferProvider& provider = *_marketManager->OfferProvider();
    provider.OnTic.Add(this, [this](TimeSpan timeLeft) {
        // The provider goes on ticking while this dialog is closed, and the text needs no updates
        // then.
        if (IsOpened()) ShowCountdown(*timerTf, timeLeft);
    });
    provider.OnFinished.Add(this, [this] { Hide(); });
}

void SmartOfferDialog::RemoveListeners() {
    OfferDialog::RemoveListeners();
    // The manager may be gone already when the listeners are removed.
    if (!_marketManager) return;
    _marketManager->OfferProvider()->OnTic.RemoveAll(this);
    _marketManager->OfferProvider()->OnFinished.RemoveAll(this);
}

void SmartOfferDialog::OnWillShow() {
    const IOfferProvider& provider = *_marketManager->OfferProvider();
    // Fills in the time at once, rather than leaving an old text until the first tick.
    timerTf->Apply(ValueParam(StringUtil::AsTime(provider.TimeLeft().WholeSeconds())));
    const std::vector<ActiveOfferItem> offers = provider.ActiveOffers();
    // Views and offers are paired by position: with one offer and two views the second view is
    // hidden, and offers beyond the last view are left out.
    for (std::size_t i = 0; i < productComponents.size(); ++i)
        i < offers.size() ? productComponents[i]->Set(offers[i]) : productComponents[i]->HideImmediately();
}

void WelcomePackOfferDialog::OnWillShow() {
    const std::optional<ActiveOfferItem> offer = _marketManager->OfferProvider()->GetWelcomeOffer();
    // Written on each showing, so an earlier cancellation does not stick once the catalogue has
    // the pack.
    isShowCanceled = !offer;
    if (offer && !productComponents.empty()) productComponents.front()->Set(*offer);
}

}  // namespace qv::market
