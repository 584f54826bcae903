/*
 * Loads the list of goods from its config file, looks items up by id and fills in their localized
 * prices.
 */
#include "market/catalogue/catalogue.h"

#include <algorithm>

#include "core/config/base_config.h"

namespace qv::market {

Catalogue Catalogue::Load() {
    return LoadConfigFile<Catalogue>("market_catalog");
}

// The pointer leads into `catalog` itself, so it is lost when the vector is changed or the
// Catalogue goes away.
const MarketItem* Catalogue::Find(std::string_view id) const {
    const auto found = std::ranges::find(catalog, id, &MarketItem::Id);
    return found == catalog.end() ? nullptr : &*found;
}

void Catalogue::SetPriceText(std::string_view id, const std::string& localizedPriceText) {
    const auto found = std::ranges::find(catalog, id, &MarketItem::Id);
    // A price for an unknown id is dropped silently.
    if (found != catalog.end()) found->localizedPriceText = localizedPriceText;
}

std::string ProductTerm(ProductId id) {
    return "store/" + std::string(ProductName(id));
}

std::string ProductSprite(ProductId id) {
    return "store/" + std::string(ProductName(id));
}

}  // namespace qv::market
