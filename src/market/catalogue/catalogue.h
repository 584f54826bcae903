#pragma once

#include "core/market/market_item.h"

namespace qv::market {

// Everything that the game sells, from config/market_catalog.json. Every query keeps this order.
struct Catalogue {
    std::vector<MarketItem> catalog;
    QV_FIELDS(catalog)

    static Catalogue Load();

    // Null for an id that it lacks.
    const MarketItem* Find(std::string_view id) const;

    void SetPriceText(std::string_view id, const std::string& localizedPriceText);
};

// The term of a product's name, and its sprite.
std::string ProductTerm(ProductId id);
std::string ProductSprite(ProductId id);

}  // namespace qv::market
