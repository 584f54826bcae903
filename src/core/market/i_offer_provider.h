#pragma once

#include "core/market/market_item.h"
#include "core/time/i_timer_component.h"

namespace qv {

struct ActiveOfferItemModel {
    MarketItemModel product;
    bool isPurchased = false;
};
using ActiveOfferItem = ActiveOfferItemModel;

// The timed offers. The timer events are those of the running offer's countdown.
class IOfferProvider : public ITimerEvents {
public:
    virtual ~IOfferProvider() = default;

    virtual TimeSpan TimeLeft() const = 0;

    // An offer is running, and no cooldown is.
    virtual bool HaveActiveOffers() const = 0;

    // In catalogue order, bought ones included; empty unless HaveActiveOffers.
    virtual std::vector<ActiveOfferItem> ActiveOffers() const = 0;

    // Nothing when the catalogue has no welcome pack.
    virtual std::optional<ActiveOfferItem> GetWelcomeOffer() const = 0;

    Signal<> OnOfferStarted;
};

}  // namespace qv
