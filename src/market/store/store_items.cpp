/*
 * Fills the store rows with an item's data and shows or hides them. A row is used in a fixed
 * order: Set writes its texts, JustShow makes it visible, and ToDefault puts it away and drops its
 * buy handlers. The limited offer also follows its provider's timer, from JustShow until
 * ToDefault.
 */
#include "market/store/store_items.h"

#include <algorithm>

#include "ui/localization/terms.h"
#include "ui/text/countdown_text.h"

namespace qv::market {

void StoreItemComponent::Set(const MarketItem& item, int sortOrder) {
    // The row is made ready with its container still off, so its texts can be filled in and its
    // place sorted before JustShow reveals it.
    ShowImmediately();
    container->SetActive(false);
    _sortOrder = sortOrder;
    priceTf->Apply(ValueParam(item.PriceText(Terms::Current().DecimalSeparator())));
}

void StoreItemComponent::JustShow() {
    ShowImmediately();
    container->SetActive(true);
}

void StoreItemComponent::ToDefault() {
    OnBuy.Clear();
    HideImmediately();
}

void StoreItemComponent::OnBuyButton() {
    if (type != ProductId::none) OnBuy.Invoke(std::string(ProductName(type)));
}

void CoinsStoreItemComponent::Set(const MarketItem& item, int sortOrder) {
    StoreItemComponent::Set(item, sortOrder);
    const auto coins = std::ranges::find(item.rewards, RewardType::Coins, &Reward::type);
    // An item without a coins reward shows 0.
    coinsTf->Apply(ValueParam(coins == item.rewards.end() ? 0 : coins->amount));
    descriptionTf->GetNode().SetActive(!item.description.empty());
    descriptionTf->Apply(ValueParam(item.description));
}

void BagStoreItemComponent::Set(const MarketItem& item, int sortOrder) {
    StoreItemComponent::Set(item, sortOrder);
    rewards.Set(item.rewards);
}

void LimitedOfferItemComponent::Set(const MarketItem& item, int sortOrder) {
    BagStoreItemComponent::Set(item, sortOrder);
    descriptionTf->Apply(ValueParam(item.description));
    // The provider is optional; without one the timer text is left blank and JustShow follows
    // nothing.
    if (_offerProvider) {
        ShowCountdown(*timerTf, _offerProvider->TimeLeft());
    } else {
        timerTf->Apply(ValueParam(""));
    }
}

void LimitedOfferItemComponent::JustShow() {
    BagStoreItemComponent::JustShow();
    if (!_offerProvider) return;
    // Removing first keeps a second JustShow from adding the handlers twice.
    StopFollowingTimer();
    _offerProvider->OnTic.Add(this, [this](TimeSpan timeLeft) { ShowCountdown(*timerTf, timeLeft); });
    // When the offer runs out, the row puts itself away, and its ToDefault ends the timer handlers
    // as well.
    _offerProvider->OnFinished.Add(this, &LimitedOfferItemComponent::ToDefault);
}

void LimitedOfferItemComponent::ToDefault() {
    StopFollowingTimer();
    BagStoreItemComponent::ToDefault();
}

void LimitedOfferItemComponent::StopFollowingTimer() {
    if (!_offerProvider) return;
    _offerProvider->OnTic.RemoveAll(this);
    _offerProvider->OnFinished.RemoveAll(this);
}

}  // namespace qv::market
