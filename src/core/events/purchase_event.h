#pragma once

#include "core/events/base_event.h"
#include "core/market/market_item.h"

namespace qv {

struct PurchaseEvent : BaseEvent {
    std::optional<MarketItem> item;  // nothing when the catalogue lacks the product
    bool isSuccess = false;
};

}  // namespace qv
