#pragma once

#include "core/market/product_id.h"
#include "core/rewards/reward.h"

namespace qv {

enum class ProductFlag {
    None = 0,
    NonConsumable = 1,  // remembered as owned, and then left out of the store
    Consumable = 2,
    Single = 8,
    Pack = 16,
    SmartOffer = 32,  // in the store only while it is on offer
    Ads = 64,
    Coins = 128,
    RndLetterHint = 256,
    MagnifierHint = 512,
    FlowerHint = 1024,
    LimitedTime = 2048,
    Seasons = 4096,       // never in the store's list
    OneTimeOffer = 8192,  // never in the store's list
};

constexpr ProductFlag operator|(ProductFlag a, ProductFlag b) {
    return static_cast<ProductFlag>(static_cast<int>(a) | static_cast<int>(b));
}

// An entry of the catalogue.
struct MarketItemModel {
    ProductId productId = ProductId::none;
    ProductFlag flags = ProductFlag::None;
    std::vector<Reward> rewards;
    std::string description;
    float defaultPrice = 0;      // US dollars
    float socialEventPrice = 0;  // euros, reported with a purchase
    std::string prefab;          // names the template of its row in the store
    QV_FIELDS(productId, flags, rewards, description, defaultPrice, socialEventPrice, prefab)

    // As the platform's store gives it; empty until that has started.
    std::string localizedPriceText;

    std::string Id() const { return std::string(ProductName(productId)); }

    // Whether it has any of these flags.
    bool HasFlag(ProductFlag any) const { return (static_cast<int>(flags) & static_cast<int>(any)) != 0; }

    // For a buy button: the store's own text, or else the default price with that separator.
    std::string PriceText(char decimalSeparator = '.') const;
};
using MarketItem = MarketItemModel;

}  // namespace qv
