#pragma once

#include "core/components/container_component.h"
#include "core/market/i_offer_provider.h"
#include "core/view/button_behaviour.h"
#include "market/catalogue/reward_fields.h"

namespace qv::market {

// A row of the store, made for one product and used again at every opening.
class StoreItemComponent : public ContainerComponent {
public:
    // Fills the row, whose content stays off until JustShow.
    virtual void Set(const MarketItem& item, int sortOrder);
    virtual void JustShow();

    // Drops the handlers and switches the row off.
    virtual void ToDefault();

    void Sort() { GetNode().SetSiblingIndex(_sortOrder); }

    Signal<const std::string&> OnBuy;

    ProductId type = ProductId::none;
    TextFieldBehaviour* priceTf = nullptr;
    ButtonBehaviour* inAppButton = nullptr;

private:
    void AddListeners() override { inAppButton->ClickAction.Add(this, &StoreItemComponent::OnBuyButton); }
    void RemoveListeners() override { inAppButton->ClickAction.RemoveAll(this); }
    void OnBuyButton();

    int _sortOrder = 0;
};

class NoAdsStoreItemComponent final : public StoreItemComponent {};

class CoinsStoreItemComponent final : public StoreItemComponent {
public:
    void Set(const MarketItem& item, int sortOrder) override;

    TextFieldBehaviour* coinsTf = nullptr;
    TextFieldBehaviour* descriptionTf = nullptr;
};

class BagStoreItemComponent : public StoreItemComponent {
public:
    void Set(const MarketItem& item, int sortOrder) override;

    RewardFields rewards;
};

// Counts down while it is shown, and goes when its offer ends.
class LimitedOfferItemComponent final : public BagStoreItemComponent {
public:
    void Set(IOfferProvider* offerProvider) { _offerProvider = offerProvider; }
    void Set(const MarketItem& item, int sortOrder) override;
    void JustShow() override;
    void ToDefault() override;

    TextFieldBehaviour* descriptionTf = nullptr;
    TextFieldBehaviour* timerTf = nullptr;

private:
    void StopFollowingTimer();

    Handle<IOfferProvider> _offerProvider;
};

// Adds the row that the item's `prefab` names to the list. Null if there is no such template.
StoreItemComponent* AddStoreItem(Node& list, const MarketItem& item);

}  // namespace qv::market
